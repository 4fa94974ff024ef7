// proofer: how the fonts of the current directory look on paper: their
// sample lines as banners on a printed page, dark on light, page by page and
// font by font. Esc or Q returns to the caller with the terminal as it was.
#include <cstdio>
#include <exception>
#include <string_view>

#include "core/cp437.hpp"
#include "core/curses_terminal.hpp"
#include "core/keyboard.hpp"
#include "core/text_screen.hpp"
#include "fonts/font_loading.hpp"
#include "fonts/glyph_table.hpp"
#include "glancer/font_files.hpp"
#include "glancer/paging_keys.hpp"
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

constexpr int kSlot = 1;

int proof_fonts() {
  const auto files = glancer::list_font_files(".");
  core::CursesTerminal terminal;
  core::TextScreen screen;
  core::Keyboard keyboard(terminal, screen);
  if (files.empty()) {
    proofer::draw_no_fonts(screen);
    keyboard.next_key();
    return 0;
  }

  fonts::GlyphTable table;
  std::vector<std::vector<std::string>> pages;
  proofer::Sheet sheet;
  int font_index = -1;
  int page = 0;
  auto open_font = [&](int index) {
    table.reset();
    sheet = {core::cp437(files[index].filename().string()), index + 1, static_cast<int>(files.size()),
             fonts::load_font_file(table, kSlot, files[index])};
    pages = proofer::proof_pages(table, kSlot, proofer::kPrintedWidth);
    page = 0;
    font_index = index;
  };

  open_font(0);
  for (;;) {
    proofer::draw_page(screen, sheet, table, kSlot, pages, page);
    const auto move = glancer::move_for_key(keyboard.next_key());
    if (move == glancer::Move::leave) return 0;
    const int next_font = glancer::font_after(move, font_index, static_cast<int>(files.size()));
    if (next_font != font_index)
      open_font(next_font);
    else
      page = glancer::page_after(move, page, static_cast<int>(pages.size()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string_view arg = argv[1];
    const bool help = arg == "--help" || arg == "-h";
    std::fputs(kUsage.data(), help ? stdout : stderr);
    return help ? 0 : 2;
  }
  try {
    return proof_fonts();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "proofer: %s\n", e.what());
    return 1;
  }
}
