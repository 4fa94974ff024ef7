// The closing screen after Q and Y, and the limit screen for a catalog of more than 26 files.
#pragma once

#include "program/program.hpp"

namespace screens {

program::Step exit_screen(program::Program& p);
program::Step limit_screen(program::Program& p);

}  // namespace screens
