// The working screen's layout and its four redraw routines.
#pragma once

#include "core/program.hpp"

namespace screens {

core::Step full_redraw(core::Program& p);
core::Step partial_redraw(core::Program& p);
core::Step lower_menu(core::Program& p);
core::Step redisplay_banner(core::Program& p);

}  // namespace screens
