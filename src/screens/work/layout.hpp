// The working screen's layout and its four redraw routines.
#pragma once

#include "core/program.hpp"

namespace screens {

core::Step full_redraw(core::Program& p);
core::Step partial_redraw(core::Program& p);
core::Step lower_menu(core::Program& p);
core::Step redisplay_banner(core::Program& p);

// Clears a band of rows in the current colour (row 25 too, as every clear
// does) and gives the whole screen back to printing.
void clear_rows(core::TextScreen& screen, int top, int bottom);
// Rows 24-25: BL.TXT could not be written, and why (save_failure).
void show_save_failure(core::Program& p);

}  // namespace screens
