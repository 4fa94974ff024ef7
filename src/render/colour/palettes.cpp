// The palettes' stops. Each runs from a darker or deeper end to a lighter
// one, so that a gradient reads as a direction; mono stays in the greys.
#include "render/colour/palettes.hpp"

#include <array>

#include "core/ascii.hpp"

namespace render::colour {
namespace {

constexpr std::array kPalettes = {
    Palette{"sunset", "#ff4e50 #fc913a #f9d423"},
    Palette{"ocean", "#0b3d91 #1e90ff #00d2d3"},
    Palette{"forest", "#134e13 #2e8b57 #a8e063"},
    Palette{"fire", "#8b0000 #ff4500 #ffa500 #ffff66"},
    Palette{"mono", "#4e4e4e #bcbcbc #ffffff"},
    Palette{"pastel", "#ffb3ba #ffdfba #ffffba #baffc9 #bae1ff"},
    Palette{"neon", "#ff00ff #00ffff #39ff14"},
    Palette{"rainbow", "#ff0000 #ff7f00 #ffff00 #00ff00 #0000ff #4b0082 #9400d3"},
    Palette{"aurora", "#00c9a7 #4d8af0 #845ec2"},
};

}  // namespace

std::span<const Palette> palettes() {
  return kPalettes;
}

const Palette* find_palette(std::string_view name) {
  for (const Palette& p : kPalettes)
    if (core::ascii_upper(p.name) == core::ascii_upper(name)) return &p;
  return nullptr;
}

std::vector<Colour> palette_stops(const Palette& palette) {
  std::vector<Colour> stops;
  std::string_view rest = palette.stops;
  while (!rest.empty()) {
    const std::size_t blank = std::min(rest.find(' '), rest.size());
    if (const auto c = parse_colour(rest.substr(0, blank))) stops.push_back(*c);
    rest.remove_prefix(std::min(blank + 1, rest.size()));
  }
  return stops;
}

}  // namespace render::colour
