// The four line entry screens.
#pragma once

#include <string>
#include <string_view>

#include "screens/context.hpp"

namespace screens {

// Opening steps of the run sequence: reads the catalog (then the selection screen).
Step first_line_screen(Program& p);
// After the selection: loads the fonts, selects slot 1 and asks for the first line.
Step first_line_input(Program& p);
Step next_line_screen(Program& p);
Step edit_screen(Program& p);
Step retype_screen(Program& p);

// A typed line as it is kept: a-z made capitals, every other code unchanged.
std::string upper_case_letters(std::string_view text);

}  // namespace screens
