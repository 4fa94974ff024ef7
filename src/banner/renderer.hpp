// Rendering a line into the six banner rows, cut at 79 columns.
#pragma once

#include <string_view>

#include "banner/banner_state.hpp"
#include "fonts/glyph_table.hpp"

namespace banner {

inline constexpr int kWidthLimit = 79;

// The six rows of a line in one slot, each cut on its own before the picture
// that would make it wider than width_limit.
struct BuiltRows {
  BannerRows rows{};    // rows 1..6
  int last_width = -1;  // length of the row that last received a picture; -1 if none did
  int cuts = 0;         // rows cut at the limit
};
BuiltRows build_rows(const fonts::GlyphTable& table, int slot, std::string_view line,
                     int width_limit = kWidthLimit);

}  // namespace banner
