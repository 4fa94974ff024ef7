// The four line entry screens.
#pragma once

#include "core/program.hpp"

namespace screens {

// Opening steps of the run sequence: reads the catalog (then the selection screen).
core::Step first_line_screen(core::Program& p);
// After the selection: loads the fonts, selects slot 1 and asks for the first line.
core::Step first_line_input(core::Program& p);
core::Step next_line_screen(core::Program& p);
core::Step edit_screen(core::Program& p);
core::Step retype_screen(core::Program& p);

}  // namespace screens
