// The loading display shown while load_fonts reads the chosen files.
#pragma once

#include "core/program.hpp"

namespace screens {

// "  LOADING DATA: " + name + "  " for chosen file i, before it is read.
void show_loading_line(core::Program& p, int i);
// A brief notice when chosen file i could not be read.
void show_unreadable_notice(core::Program& p, int i);
// After the last file: the whole screen is cleared.
void finish_loading(core::Program& p);

}  // namespace screens
