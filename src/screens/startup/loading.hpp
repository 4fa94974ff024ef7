// loading_screen, the display side of load_fonts: the text for each chosen
// file before it is read, a notice for one that could not be, the last clear.
#pragma once

#include "core/program.hpp"

namespace screens::loading_screen {

// "  LOADING DATA: " + name + "  " for chosen file i, before it is read.
void show_file(core::Program& p, int i);
// A brief notice when chosen file i could not be read.
void show_unreadable(core::Program& p, int i);
// After the last file: the whole screen is cleared.
void finish(core::Program& p);

}  // namespace screens::loading_screen
