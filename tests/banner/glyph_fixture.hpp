// Small hand-made pictures for the banner tests, put straight into a glyph table.
#pragma once

#include <array>
#include <string>

#include "fonts/glyph_table.hpp"

namespace banner_fixture {

inline std::string rep(char c, int n) {
  return std::string(static_cast<std::size_t>(n), c);
}

// Rows 1..6 of a picture, top to bottom.
inline void set_picture(fonts::GlyphTable& table, int slot, int code,
                        const std::array<std::string, 6>& rows) {
  for (int r = 1; r <= 6; ++r) table.set(slot, code, r, rows[r - 1]);
}

// A picture `width` columns wide on every row, drawn with the letter itself.
inline void set_block(fonts::GlyphTable& table, int slot, char letter, int width, char drawn_with = 0) {
  const std::string row = rep(drawn_with ? drawn_with : letter, width);
  set_picture(table, slot, static_cast<unsigned char>(letter), {row, row, row, row, row, row});
}

}  // namespace banner_fixture
