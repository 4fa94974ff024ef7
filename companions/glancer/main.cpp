// glancer: the on-screen viewer of the font data files of the current
// directory: every character of each font, page by page, font by font.
// Esc or Q returns to the caller with the terminal as it was.
#include <string_view>
#include <vector>

#include "font_pager.hpp"
#include "pages.hpp"
#include "view.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: glancer\n"
    "Shows every character (codes 1 to 157) of each font data file FONT-*.DAT\n"
    "of the current directory, a page at a time.\n"
    "  PgDn PgUp, Down Up, Space   next and previous page   Home End  first, last page\n"
    "  Right Left, Tab Shift+Tab, N P   next and previous font\n"
    "  Esc, Q   return\n";

int view_fonts(core::Terminal& terminal) {
  std::vector<glancer::Page> pages;
  glancer::Viewer viewer;
  viewer.open = [&](const glancer::FontView&, const fonts::GlyphTable& table, int& page) {
    // A change of font stays at the same characters.
    const bool shown = page >= 0 && page < static_cast<int>(pages.size()) && !pages[page].items.empty();
    const int first_code = shown ? pages[page].items.front().code : 1;
    pages = glancer::lay_out_pages(table, glancer::kViewerSlot);
    page = glancer::page_of_code(pages, first_code);
    return static_cast<int>(pages.size());
  };
  viewer.draw = [&](core::TextScreen& screen, const glancer::FontView& font, const fonts::GlyphTable& table,
                    int page) {
    glancer::draw_font_page(screen, font, table, glancer::kViewerSlot, pages, page);
  };
  viewer.draw_no_fonts = glancer::draw_no_fonts;
  return glancer::page_through_fonts(viewer, terminal);
}

}  // namespace

int main(int argc, char** argv) {
  return glancer::companion_main(argc, argv, "glancer", kUsage, view_fonts);
}
