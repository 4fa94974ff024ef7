// glancer's pages: every character of a font, codes 1 to 157, each as its
// label (code and character) over its six-row picture, laid out left to right
// in bands of eight rows, three bands a page.
#pragma once

#include <string>
#include <vector>

#include "fonts/glyph_table.hpp"

namespace glancer {

inline constexpr int kFirstBandRow = 2;  // row 1 is the heading
inline constexpr int kBandRows = 8;      // the label, six picture rows, a blank row
inline constexpr int kBandsPerPage = 3;  // rows 2..24; row 25 names the keys
inline constexpr int kColumnGap = 2;     // blank columns between two characters

struct Placement {
  int code = 0;
  int row = 0;     // the label's row; the picture takes the six rows below it
  int column = 0;  // 1..80
  int width = 0;   // columns given to the character, never past column 80
};

struct Page {
  std::vector<Placement> items;
};

// The label over a picture: the code and the character, as CP437 bytes.
std::string label_of(int code);
// The width of a character's picture: its longest row.
int picture_width(const fonts::GlyphTable& table, int slot, int code);

// Pages holding every code 1..157 once, in order.
std::vector<Page> lay_out_pages(const fonts::GlyphTable& table, int slot);

// The page that shows `code` (the last page when none does).
int page_of_code(const std::vector<Page>& pages, int code);

}  // namespace glancer
