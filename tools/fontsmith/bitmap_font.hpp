// Bitmap fonts (BDF, PSF 1 and 2): each glyph's pixels with its advance and
// its place relative to the baseline, by Unicode character.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "strokes.hpp"

namespace fontsmith {

using PixelRow = std::vector<bool>;

// An ink pixel: what a horizontal stroke of a bitmap is made of.
inline StrokeCell pixel_cell(const PixelRow& row, std::size_t x) {
  return row[x] ? StrokeCell::solid : StrokeCell::none;
}

struct BitmapGlyph {
  int advance = 0;  // pixels from this glyph's origin to the next one's
  int left = 0;     // column of pixels[.][0], relative to the origin
  int top = 0;      // pixels[0] lies top-1 rows above the baseline (0 = lowest row above it)
  std::vector<PixelRow> pixels;

  int width() const { return pixels.empty() ? 0 : static_cast<int>(pixels[0].size()); }
  int height() const { return static_cast<int>(pixels.size()); }
  bool has_ink() const;
};

struct BitmapFont {
  int ascent = 0;  // pixel rows above the baseline
  int descent = 0;
  std::map<char32_t, BitmapGlyph> glyphs;
  std::vector<std::string> header;  // COMMENT lines and the COPYRIGHT and NOTICE properties
};

// Read the unpacked bytes of a font file; throw Error.
BitmapFont parse_bdf(std::string_view bytes);
BitmapFont parse_psf(std::string_view bytes);
bool is_psf(std::string_view bytes);

}  // namespace fontsmith
