// The closing screen after Q and Y, and the limit screen for a catalog of more than 26 files.
#pragma once

#include "core/program.hpp"

namespace screens {

core::Step exit_screen(core::Program& p);
core::Step limit_screen(core::Program& p);

}  // namespace screens
