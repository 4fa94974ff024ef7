// The working screen's layout and its four redraw routines.
#pragma once

#include "program/program.hpp"

namespace screens {

program::Step full_redraw(program::Program& p);
program::Step partial_redraw(program::Program& p);
program::Step lower_menu(program::Program& p);
program::Step redisplay_banner(program::Program& p);

// Clears a band of rows in the current colour (row 25 too, as every clear
// does) and gives the whole screen back to printing.
void clear_rows(core::TextScreen& screen, int top, int bottom);
// Rows 24-25: BL.TXT could not be written, and why (save_failure).
void show_save_failure(program::Program& p);

}  // namespace screens
