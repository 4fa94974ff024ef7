// Laying out one line: broken into banners that fit the width, each placed
// left, centred or right, and turned into the bytes the program would save.
#pragma once

#include <string>
#include <string_view>

#include "cli/input.hpp"
#include "cli/options.hpp"
#include "fonts/loaded_font.hpp"

namespace cli {

struct Layout {
  int width = 80;  // columns; no row is wider than width - 1
  Placement placement = Placement::left;
  bool separator = true;
};

// Appends the save bytes (code page 437, CR LF) of the banners of one line
// of codes. A line too wide breaks at blanks (dropped at the break); a word
// wider than a banner breaks between characters; a character wider than a
// whole banner is left out with a warning.
void line_bytes(const fonts::Font& font, std::string_view codes, const Layout& layout, Warnings& warnings,
                std::string& out);

// The same for a line of UTF-8 text, turned into codes first (see to_codes).
void text_bytes(const fonts::Font& font, std::string_view font_name, std::string_view utf8, bool upper,
                const Layout& layout, Warnings& warnings, std::string& out);

}  // namespace cli
