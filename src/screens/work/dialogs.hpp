// Dialogs and system commands of the working screen.
#pragma once

#include "screens/context.hpp"

namespace screens {

// Returns when answer_key holds "Y" or "N".
void yes_no_wait(Program& p);
Step quit_dialog(Program& p);
Step delete_dialog(Program& p);
Step view_file(Program& p);
Step command_shell(Program& p);
Step load_new_fonts(Program& p);

}  // namespace screens
