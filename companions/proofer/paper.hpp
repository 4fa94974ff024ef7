// Drawing proofer's screen: one printed page of a font, dark on light, with
// the file's name and the page number in its heading, and the keys on row 25.
#pragma once

#include <string>
#include <vector>

#include "core/text_screen.hpp"
#include "fonts/glyph_table.hpp"
#include "glancer/font_pager.hpp"

namespace proofer {

inline constexpr int kPrintedWidth = 79;  // the widest banner the program saves

using Sheet = glancer::FontView;

void draw_page(core::TextScreen& screen, const Sheet& sheet, const fonts::GlyphTable& table, int slot,
               const std::vector<std::vector<std::string>>& pages, int page);
void draw_no_fonts(core::TextScreen& screen);

}  // namespace proofer
