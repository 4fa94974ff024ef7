// What the stages after the layout ask of a banner's cells: which show
// something, and how wide a banner is with its trailing blanks aside.
#pragma once

#include <algorithm>
#include <cstddef>

#include "banner/canvas.hpp"
#include "fonts/fig_font.hpp"

namespace render {

// Neither a blank nor a hardblank.
inline bool is_ink(char32_t ch) {
  return ch != U' ' && ch != fonts::kHardblank;
}

inline std::size_t trimmed_length(const banner::CanvasRow& row) {
  std::size_t n = row.size();
  while (n > 0 && !is_ink(row[n - 1].ch)) --n;
  return n;
}

// The width of the box of the widest row.
inline std::size_t box_width(const banner::Canvas& canvas) {
  std::size_t width = 0;
  for (const auto& row : canvas.rows) width = std::max(width, trimmed_length(row));
  return width;
}

}  // namespace render
