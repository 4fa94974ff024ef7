// Banners in a FIGlet or TOIlet font on standard output, set at full width
// (figlet's -W): each character's picture beside the one before, every row of
// the font's height printed, as figlet prints them. A line too wide breaks at
// blanks, a word wider than a line before the first character that does not
// fit; a character wider than a whole line goes whole on a line of its own.
#pragma once

#include <optional>
#include <string_view>

#include "cli/input.hpp"
#include "cli/options.hpp"
#include "cli/output.hpp"
#include "fonts/fig_font.hpp"

namespace cli {

struct FigLayout {
  int width = 80;                      // columns; no row is wider than width - 1
  std::optional<Placement> placement;  // none: as the font's direction reads
};

// Draws one line of UTF-8 text: tab as a blank, a-z upper-cased when asked,
// control characters and characters without a picture left out with a warning.
void fig_line(const fonts::FigFont& font, std::string_view font_name, std::string_view utf8, bool upper,
              const FigLayout& layout, Warnings& warnings, Output& out);

// Whether some picture of the font has a visible cell.
bool has_ink(const fonts::FigFont& font);

}  // namespace cli
