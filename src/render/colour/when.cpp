// The precedence of the colour switches, each rule one line.
#include "render/colour/when.hpp"

#include <unistd.h>

#include "core/environment.hpp"

namespace render::colour {

std::optional<When> parse_when(std::string_view text) {
  if (text == "never") return When::never;
  if (text == "always") return When::always;
  if (text == "auto") return When::automatic;
  return std::nullopt;
}

Surroundings surroundings(int output_fd) {
  return Surroundings{core::env_or_empty("NO_COLOR"), core::env_or_empty("CLICOLOR_FORCE"),
                      core::env_or_empty("TERM"), core::env_or_empty("COLORTERM"), ::isatty(output_fd) == 1};
}

bool escapes_written(When when, const Surroundings& s) {
  if (when != When::automatic) return when == When::always;
  if (!s.no_color.empty()) return false;
  // Set and not "0"; an empty value counts as unset, as every variable here does.
  if (!s.clicolor_force.empty() && s.clicolor_force != "0") return true;
  return s.output_is_terminal && !s.term.empty() && s.term != "dumb";
}

}  // namespace render::colour
