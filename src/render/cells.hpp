// What the stages after the layout ask of a banner's cells: which show
// something, how wide a banner is with its trailing blanks aside, and the one
// cleaning of the control characters a font's pictures may hold.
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

// C0, DEL and C1: commands to a terminal, and characters no markup may hold.
inline bool is_control(char32_t ch) {
  return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

// What no form may write: the control characters, and U+FFFE, which no XML
// document may hold (U+FFFF stands for a hardblank and is never drawn).
inline bool is_unwritable(char32_t ch) {
  return is_control(ch) || ch == 0xFFFE;
}

// Each such character of the pictures as '?'. A font is outside input, so
// every banner is cleaned once in this layer, before any form writes it; our
// fonts' bytes 1-31 come as code page 437's pictures, which stay.
inline void clean_controls(banner::Canvas& canvas) {
  for (banner::CanvasRow& row : canvas.rows)
    for (banner::Cell& cell : row)
      if (is_unwritable(cell.ch)) cell.ch = U'?';
}

}  // namespace render
