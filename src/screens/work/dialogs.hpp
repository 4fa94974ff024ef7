// Dialogs and system commands of the working screen.
#pragma once

#include "program/program.hpp"

namespace screens {

// Returns when answer_key holds "Y" or "N".
void yes_no_wait(program::Program& p);
program::Step quit_dialog(program::Program& p);
program::Step delete_dialog(program::Program& p);
program::Step view_file(program::Program& p);
program::Step command_shell(program::Program& p);
program::Step load_new_fonts(program::Program& p);

}  // namespace screens
