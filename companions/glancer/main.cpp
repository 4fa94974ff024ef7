// glancer: the on-screen viewer of the font data files of the current
// directory: every character of each font, page by page, font by font.
// Esc or Q returns to the caller with the terminal as it was.
#include <cstdio>
#include <exception>
#include <string_view>

#include "core/cp437.hpp"
#include "core/curses_terminal.hpp"
#include "core/keyboard.hpp"
#include "core/text_screen.hpp"
#include "font_files.hpp"
#include "fonts/font_loading.hpp"
#include "fonts/glyph_table.hpp"
#include "pages.hpp"
#include "paging_keys.hpp"
#include "view.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: glancer\n"
    "Shows every character (codes 1 to 157) of each font data file FONT-*.DAT\n"
    "of the current directory, a page at a time.\n"
    "  PgDn PgUp, Down Up, Space   next and previous page   Home End  first, last page\n"
    "  Right Left, Tab Shift+Tab, N P   next and previous font\n"
    "  Esc, Q   return\n";

constexpr int kSlot = 1;

int view_fonts() {
  const auto files = glancer::list_font_files(".");
  core::CursesTerminal terminal;
  core::TextScreen screen;
  core::Keyboard keyboard(terminal, screen);
  if (files.empty()) {
    glancer::draw_no_fonts(screen);
    keyboard.next_key();
    return 0;
  }

  fonts::GlyphTable table;
  std::vector<glancer::Page> pages;
  glancer::FontView font;
  int font_index = -1;
  int page = 0;
  auto open_font = [&](int index) {
    const int first_code = pages.empty() ? 1 : pages[page].items.front().code;
    table.reset();
    font = {core::cp437(files[index].filename().string()), index + 1, static_cast<int>(files.size()),
            fonts::load_font_file(table, kSlot, files[index])};
    pages = glancer::lay_out_pages(table, kSlot);
    page = glancer::page_of_code(pages, first_code);  // stay at the same characters
    font_index = index;
  };

  open_font(0);
  for (;;) {
    glancer::draw_font_page(screen, font, table, kSlot, pages, page);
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
    return view_fonts();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glancer: %s\n", e.what());
    return 1;
  }
}
