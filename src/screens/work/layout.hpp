// The working screen's layout and its four redraw routines.
#pragma once

#include "screens/context.hpp"

namespace screens {

Step full_redraw(Program& p);
Step partial_redraw(Program& p);
Step lower_menu(Program& p);
Step redisplay_banner(Program& p);

// Clears a band of rows in the current colour (row 25 too, as every clear
// does) and gives the whole screen back to printing.
void clear_rows(core::TextScreen& screen, int top, int bottom);
// Rows 24-25: BL.TXT could not be written, and why (save_failure).
void show_save_failure(Program& p);

}  // namespace screens
