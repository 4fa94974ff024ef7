// The four line entry screens.
#pragma once

#include <string>
#include <string_view>

#include "program/program.hpp"

namespace screens {

// Opening steps of the run sequence: reads the catalog (then the selection screen).
program::Step first_line_screen(program::Program& p);
// After the selection: loads the fonts, selects slot 1 and asks for the first line.
program::Step first_line_input(program::Program& p);
program::Step next_line_screen(program::Program& p);
program::Step edit_screen(program::Program& p);
program::Step retype_screen(program::Program& p);

// A typed line as it is kept: a-z made capitals, every other code unchanged.
std::string upper_case_letters(std::string_view text);

}  // namespace screens
