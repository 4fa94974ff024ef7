// Dialogs and system commands of the working screen.
#pragma once

#include "core/program.hpp"

namespace screens {

// Returns when answer_key holds "Y" or "N".
void yes_no_wait(core::Program& p);
core::Step quit_dialog(core::Program& p);
core::Step delete_dialog(core::Program& p);
core::Step view_file(core::Program& p);
core::Step command_shell(core::Program& p);
core::Step load_new_fonts(core::Program& p);

}  // namespace screens
