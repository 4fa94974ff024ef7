// Drawing glancer's screens: a page of one font under its heading, with the
// keys on row 25, and the notice for a directory without font files.
#pragma once

#include <string>
#include <vector>

#include "core/text_screen.hpp"
#include "font_pager.hpp"
#include "fonts/glyph_table.hpp"
#include "pages.hpp"

namespace glancer {

void draw_font_page(core::TextScreen& screen, const FontView& font, const fonts::GlyphTable& table, int slot,
                    const std::vector<Page>& pages, int page);
void draw_no_fonts(core::TextScreen& screen);

}  // namespace glancer
