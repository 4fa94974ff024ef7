// proofer: how the fonts of the current directory look on paper: their
// sample lines as banners on a printed page, dark on light, page by page and
// font by font. Esc or Q returns to the caller with the terminal as it was.
#include <string>
#include <string_view>
#include <vector>

#include "glancer/font_pager.hpp"
#include "paper.hpp"
#include "sheets.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: proofer\n"
    "Shows how each font data file FONT-*.DAT of the current directory looks\n"
    "printed: its sample lines as saved banners on an 80-column page.\n"
    "  PgDn PgUp, Down Up, Space   next and previous page   Home End  first, last page\n"
    "  Right Left, Tab Shift+Tab, N P   next and previous font\n"
    "  Esc, Q   return\n";

int proof_fonts(core::Terminal& terminal) {
  std::vector<std::vector<std::string>> pages;
  glancer::Viewer viewer;
  viewer.open = [&](const glancer::FontView&, const fonts::GlyphTable& table, int& page) {
    pages = proofer::proof_pages(table, glancer::kViewerSlot, proofer::kPrintedWidth);
    page = 0;
    return static_cast<int>(pages.size());
  };
  viewer.draw = [&](core::TextScreen& screen, const glancer::FontView& font, const fonts::GlyphTable& table,
                    int page) { proofer::draw_page(screen, font, table, glancer::kViewerSlot, pages, page); };
  viewer.draw_no_fonts = proofer::draw_no_fonts;
  return glancer::page_through_fonts(viewer, terminal);
}

}  // namespace

int main(int argc, char** argv) {
  return glancer::companion_main(argc, argv, "proofer", kUsage, proof_fonts);
}
