// Turning bitmap glyphs into pictures: placing a glyph's pixels in a window
// of 12 (half blocks) or 6 (full blocks) pixel rows, and drawing that window.
#pragma once

#include "bitmap_font.hpp"
#include "options.hpp"
#include "picture.hpp"

namespace fontsmith {

struct Drawing {
  bool half = true;              // two pixel rows a text row, as ▀ ▄ █
  int columns = 1;               // text columns a pixel
  char32_t ink = U'\u2588';      // full blocks only
  Shadow shadow = Shadow::none;  // full blocks only
  int ascent = 10;               // window rows above the baseline
  bool tight = false;
};

// Pixel rows of the window; a box-line shadow takes the last text row.
inline int window_rows(const Drawing& d) {
  return d.half ? 2 * kRows : d.shadow == Shadow::lines ? kRows - 1 : kRows;
}

// The glyph's pixels in the window (fit into it), as wide as its cell (or
// its ink, when tight) and ending in at least one blank pixel column.
std::vector<PixelRow> place(const BitmapGlyph& glyph, const Drawing& d);
// Draws placed pixels as text.
Picture draw(const std::vector<PixelRow>& window, const Drawing& d);

}  // namespace fontsmith
