// Choosing the first and second font data file from the catalog.
#pragma once

#include <string_view>

#include "screens/context.hpp"

namespace screens {

// Entered after read_catalog with the screen cleared in blue; goes on to
// first_line_input when both files are chosen, or ends the program on 0.
Step selection_screen(Program& p);

// Entry n of the list at its place in the colours in force, one blank after the name.
void draw_catalog_entry(Program& p, int n);

// The decimal number a typed text begins with (digits, fraction, exponent;
// blanks skipped, the rest ignored); 0 when it begins with none.
double leading_value(std::string_view text);

}  // namespace screens
