// Choosing the first and second font data file from the catalog.
#pragma once

#include "core/program.hpp"

namespace screens {

// Entered after read_catalog with the screen cleared in blue; goes on to
// first_line_input when both files are chosen, or ends the program on 0.
core::Step selection_screen(core::Program& p);

}  // namespace screens
