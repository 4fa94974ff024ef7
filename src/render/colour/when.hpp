// Whether escape sequences are written, by the ecosystem's precedence:
// --colour=never|always, then NO_COLOR, then CLICOLOR_FORCE, then whether
// standard output is a terminal that shows colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace render::colour {

enum class When { automatic, never, always };

// "never", "always" or "auto"; the option without a value means always.
std::optional<When> parse_when(std::string_view text);

// What the decision looks at, read once from the process.
struct Surroundings {
  std::string no_color, clicolor_force, term, colorterm;
  bool output_is_terminal = false;
};
Surroundings surroundings(int output_fd);

bool escapes_written(When when, const Surroundings& s);

}  // namespace render::colour
