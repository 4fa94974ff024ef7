// The animated title screen and the demonstration mode.
#pragma once

#include <optional>

#include "core/program.hpp"

namespace screens {

core::Step title_screen(core::Program& p);

// The parts of title_screen: the page drawn once, then title_animation, the
// endless loop of passes, which leaves only for run_sequence (R) or shut_down
// (X). A pass returns the step to leave for when R or X was pressed at one of
// its polls, and nothing otherwise (also after the demonstration, which ends
// the pass early).
void draw_title_screen(core::Program& p);
core::Step title_animation(core::Program& p);
std::optional<core::Step> title_pass(core::Program& p);

}  // namespace screens
