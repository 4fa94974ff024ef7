// The font viewers' shared loop and command line.
#include "font_pager.hpp"

#include <cstdio>
#include <exception>

#include "core/cp437.hpp"
#include "core/invocation.hpp"
#include "core/keyboard.hpp"
#include "core/printable.hpp"
#include "curses/terminal.hpp"
#include "font_files.hpp"
#include "fonts/font_loading.hpp"
#include "paging_keys.hpp"

namespace glancer {

// Runs one loop of drawing, waiting for a key and applying its move, with the Viewer callbacks
// supplying what differs between viewers. A move goes to font_after first and, when the font stays
// the same, to page_after. companion_main wraps such a run with the command line and turns an
// exception into exit status 1.
int page_through_fonts(const Viewer& viewer, core::Terminal& terminal) {
  const auto files = list_font_files(".");
  core::TextScreen screen;
  core::Keyboard keyboard(terminal, screen);
  if (files.empty()) {
    viewer.draw_no_fonts(screen);
    keyboard.next_key();
    return 0;
  }

  const int count = static_cast<int>(files.size());
  fonts::GlyphTable table;
  FontView font;
  int font_index = -1;
  int page = -1;
  int pages = 0;
  // The table is emptied first, then loaded, and only then passed to viewer.open, which lays out
  // its pages from it. An unreadable file is still opened, with `readable` false.
  auto open_font = [&](int index) {
    table.reset();
    font = {core::cp437(files[index].filename().string()), index + 1, count,
            fonts::load_font_file(table, kViewerSlot, files[index])};
    pages = viewer.open(font, table, page);
    font_index = index;
  };

  open_font(0);
  for (;;) {
    viewer.draw(screen, font, table, page);
    const Move move = move_for_key(keyboard.next_key());
    if (move == Move::leave) return 0;
    const int next_font = font_after(move, font_index, count);
    // With a single font the index comes back unchanged, so page_after gets the font move and
    // leaves the page alone.
    if (next_font != font_index) {
      open_font(next_font);
    } else {
      page = page_after(move, page, pages);
    }
  }
}

int companion_main(int argc, char** argv, std::string_view name, std::string_view usage,
                   const std::function<int(core::Terminal&)>& run) {
  // Messages name the program as it was started.
  const std::string invoked = core::invoked_name(argc > 0 ? argv[0] : nullptr, name);
  // `name` only views `invoked`, which must therefore live until the run ends.
  name = invoked;
  if (argc > 1) {
    const std::string_view arg = argv[1];
    if (arg == "--version" || arg == "-V") {
      std::fputs(core::version_line(name, BANNERLY_VERSION).c_str(), stdout);
      return 0;
    }
    const bool help = arg == "--help" || arg == "-h";
    std::fputs(std::string(usage).c_str(), help ? stdout : stderr);
    return help ? 0 : 2;
  }
  return curses::run_with_terminal([&](curses::CursesTerminal& terminal) { return run(terminal); },
                                   [&](const std::exception& e) {
                                     std::fprintf(stderr, "%s: %s\n", std::string(name).c_str(),
                                                  core::printable_lines(e.what()).c_str());
                                     return 1;
                                   });
}

}  // namespace glancer
