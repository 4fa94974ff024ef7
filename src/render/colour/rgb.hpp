// Colours as the command line names them: one of the program's sixteen PC
// colours by name, #rrggbb, or a number of the xterm palette of 256.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace render::colour {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour asked for. `palette` keeps the xterm number when it was given as
// one, so that a terminal of 256 colours gets exactly that entry.
struct Colour {
  Rgb rgb;
  std::optional<int> palette;
  friend bool operator==(const Colour&, const Colour&) = default;
};

struct NamedColour {
  std::string_view name;
  Rgb rgb;
};

// The PC colours in the program's order (0 black ... 15 white), with their VGA values.
const std::array<NamedColour, 16>& pc_colours();
Colour pc_colour(int number);

// An xterm palette entry: 0-15 the VGA values in the terminal's order, then
// the 6x6x6 cube and the 24 greys.
Rgb xterm_rgb(int number);

// A name (any case; "gray" for "grey"), #rrggbb or 0-255; nullopt otherwise.
std::optional<Colour> parse_colour(std::string_view text);

// Comma-separated colours, at least `at_least` of them; the message names
// the first that is not a colour.
struct ColourList {
  std::vector<Colour> colours;
  std::string error;
};
ColourList parse_colour_list(std::string_view text, std::size_t at_least);

// "#rrggbb", lower case.
std::string hex(Rgb rgb);

}  // namespace render::colour
