// The named palettes of --gradient NAME: each a few colour stops that the
// gradient mixes between in OKLab, listed by --help --palettes and the man page.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "render/colour/rgb.hpp"

namespace render::colour {

struct Palette {
  std::string_view name;
  std::string_view stops;  // #rrggbb, blank-separated, first to last
};

// In the order --help lists them.
std::span<const Palette> palettes();
// A palette by name, any case; nullptr when there is none of that name.
const Palette* find_palette(std::string_view name);
std::vector<Colour> palette_stops(const Palette& palette);

}  // namespace render::colour
