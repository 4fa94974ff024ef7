// The animated title screen and the demonstration mode.
#pragma once

#include <optional>

#include "screens/context.hpp"

namespace screens {

Step title_screen(Program& p);

// The parts of title_screen: the page drawn once, then title_animation, the
// endless loop of passes, which leaves only for run_sequence (R) or shut_down
// (X). A pass returns the step to leave for when R or X was pressed at one of
// its polls, and nothing otherwise (also after the demonstration, which ends
// the pass early).
void draw_title_screen(Program& p);
Step title_animation(Program& p);
std::optional<Step> title_pass(Program& p);

}  // namespace screens
