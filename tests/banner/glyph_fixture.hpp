// Small hand-made pictures for the banner tests, put straight into a glyph
// table, and the table the renderer is tested with.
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

// Slot 1: A and J 10 wide, I 9 wide; W 20 wide on rows 1-3 but 5 on rows 4-6;
// H 5 wide on rows 1-5 and 90 on row 6; a blank 3 wide; '.' on row 6 only.
// Slot 2: A 2 wide.
inline fonts::GlyphTable test_font() {
  fonts::GlyphTable t;
  set_block(t, 1, 'A', 10);
  set_block(t, 1, 'J', 10);
  set_block(t, 1, 'I', 9);
  set_block(t, 1, ' ', 3);
  set_picture(t, 1, 'W', {rep('W', 20), rep('W', 20), rep('W', 20), rep('w', 5), rep('w', 5), rep('w', 5)});
  set_picture(t, 1, 'H', {rep('H', 5), rep('H', 5), rep('H', 5), rep('H', 5), rep('H', 5), rep('h', 90)});
  set_picture(t, 1, '.', {"", "", "", "", "", "."});
  set_block(t, 2, 'A', 2, 'a');
  return t;
}

}  // namespace banner_fixture
