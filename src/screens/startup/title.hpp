// The animated title screen and the demonstration mode.
#pragma once

#include "core/program.hpp"

namespace screens {

core::Step title_screen(core::Program& p);

}  // namespace screens
