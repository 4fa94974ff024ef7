// How many colours the terminal shows, and a colour as the parameters of
// the escape sequence that selects it at that depth.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "render/colour/rgb.hpp"

namespace render::colour {

enum class Depth { sixteen, palette256, truecolour };

// COLORTERM truecolor or 24bit, else TERM ending in 256color, else sixteen.
Depth depth_of(std::string_view colorterm, std::string_view term);
// "16", "256" or "24" (--colour-depth).
std::optional<Depth> parse_depth(std::string_view text);

// The nearest of the sixteen colours by distance in OKLab, in the terminal's
// order (0-7, then the bright 8-15).
int nearest_of_16(Rgb rgb);
// The nearest of the cube and the greys (16-255): the first sixteen are
// whatever the terminal's theme makes them, so a colour is never mapped there.
int nearest_of_256(Rgb rgb);

// A colour as a terminal of the depth shows it: the number of its palette
// entry, or at 24 bits the colour itself.
struct Shown {
  Depth depth = Depth::sixteen;
  int number = 0;
  Rgb rgb;
};
Shown shown_at(const Colour& colour, Depth depth);

// The parameters of the sequence for the colour as ink or as background:
// "38;2;R;G;B", "38;5;N" or "31"/"91" (48, 48 and 41/101 for the background).
std::string sgr_parameters(const Shown& shown, bool background);
std::string sgr_parameters(const Colour& colour, Depth depth, bool background);

}  // namespace render::colour
