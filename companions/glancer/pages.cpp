// Laying out a font's characters: a character goes on in its band when it
// fits before column 80, else it starts the next band; a fourth band starts
// a new page. A picture wider than the screen is given the whole width.
#include "pages.hpp"

#include <algorithm>

#include "core/text_screen.hpp"

namespace glancer {

std::string label_of(int code) {
  return std::to_string(code) + " " + static_cast<char>(code);
}

int picture_width(const fonts::GlyphTable& table, int slot, int code) {
  int width = 0;
  for (int row = 1; row <= 6; ++row)
    width = std::max(width, static_cast<int>(table.entry(slot, code, row).size()));
  return width;
}

std::vector<Page> lay_out_pages(const fonts::GlyphTable& table, int slot) {
  std::vector<Page> pages(1);
  int band = 0;
  int column = 1;
  for (int code = 1; code <= fonts::kLastCode; ++code) {
    const int width = std::min(
        core::kColumns, std::max(static_cast<int>(label_of(code).size()), picture_width(table, slot, code)));
    if (column > 1 && column + width - 1 > core::kColumns) {
      ++band;
      column = 1;
    }
    if (band == kBandsPerPage) {
      pages.emplace_back();
      band = 0;
    }
    pages.back().items.push_back({code, kFirstBandRow + band * kBandRows, column, width});
    column += width + kColumnGap;
  }
  return pages;
}

int page_of_code(const std::vector<Page>& pages, int code) {
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (!pages[i].items.empty() && pages[i].items.back().code >= code) return static_cast<int>(i);
  return pages.empty() ? 0 : static_cast<int>(pages.size()) - 1;
}

}  // namespace glancer
