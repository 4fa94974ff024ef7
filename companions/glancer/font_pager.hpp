// The loop both font viewers share: the fonts of the current directory one at
// a time in slot 1, keys to page through a font and to change font, Esc or Q
// to leave; and the companion's command line and error report around it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/terminal.hpp"
#include "core/text_screen.hpp"
#include "fonts/glyph_table.hpp"

namespace glancer {

inline constexpr int kViewerSlot = 1;

// The font on show, as its heading names it.
struct FontView {
  std::string file_name;  // CP437, as shown
  int number = 1;         // 1..count
  int count = 1;
  bool readable = true;
};

struct Viewer {
  // Font `font` has just been read into kViewerSlot of `table`: returns its
  // number of pages and sets `page` to the one to show first (`page` holds
  // the page shown of the previous font, or -1).
  std::function<int(const FontView& font, const fonts::GlyphTable& table, int& page)> open;
  std::function<void(core::TextScreen& screen, const FontView& font, const fonts::GlyphTable& table,
                     int page)>
      draw;
  std::function<void(core::TextScreen& screen)> draw_no_fonts;
};

// Runs the viewer on the terminal until the user leaves; the exit status.
int page_through_fonts(const Viewer& viewer, core::Terminal& terminal);

// --help, --version, a refused argument, `run` on the real terminal, and a
// one-line report of a failure on stderr, under the name the program was
// started as (else `name`).
int companion_main(int argc, char** argv, std::string_view name, std::string_view usage,
                   const std::function<int(core::Terminal&)>& run);

}  // namespace glancer
