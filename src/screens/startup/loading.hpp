// loading_screen, the display side of load_fonts: the text for each chosen
// file before it is read, a notice for one that could not be, the last clear.
#pragma once

#include "screens/context.hpp"

namespace screens::loading_screen {

// "  LOADING DATA: " + name + "  " for chosen file i, before it is read.
void show_file(Program& p, int i);
// A brief notice when chosen file i could not be read.
void show_unreadable(Program& p, int i);
// After the last file: the whole screen is cleared.
void finish(Program& p);

}  // namespace screens::loading_screen

namespace screens {

// Reads the chosen files into slots 1.. with the loading display.
void load_fonts(Program& p);
// The banner starts at the left edge in the slot now used.
void select_slot(ProgramState& state, int slot);

}  // namespace screens
