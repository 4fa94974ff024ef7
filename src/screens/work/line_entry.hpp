// The four line entry screens.
#pragma once

#include <string>
#include <string_view>

#include "core/program.hpp"

namespace screens {

// Opening steps of the run sequence: reads the catalog (then the selection screen).
core::Step first_line_screen(core::Program& p);
// After the selection: loads the fonts, selects slot 1 and asks for the first line.
core::Step first_line_input(core::Program& p);
core::Step next_line_screen(core::Program& p);
core::Step edit_screen(core::Program& p);
core::Step retype_screen(core::Program& p);

// A typed line as it is kept: a-z made capitals, every other code unchanged.
std::string upper_case_letters(std::string_view text);

}  // namespace screens
