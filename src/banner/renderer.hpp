// Rendering the typed line into the six banner rows, cut at 79 columns.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/program.hpp"
#include "fonts/glyph_table.hpp"

namespace banner {

inline constexpr int kWidthLimit = 79;

// The six rows of a line in one slot, each cut on its own before the picture
// that would make it wider than 79 columns.
struct BuiltRows {
  std::array<std::string, 7> rows{};  // rows 1..6
  int last_width = -1;                // length of the row that last received a picture; -1 if none did
  int cuts = 0;                       // rows cut at the limit
};
BuiltRows build_rows(const fonts::GlyphTable& table, int slot, std::string_view line);

// Builds BannerRows from line_text in current_slot, shows them on rows 2-7 and
// goes on to command_loop (after a font switch) or full_redraw.
core::Step render_line(core::Program& p);

}  // namespace banner
