// The program layer runs the steps of the screens below it, on the context
// they work with (screens/context.hpp), under the program's own names.
#pragma once

#include "screens/context.hpp"

namespace program {

using screens::Handover;
using screens::Program;
using screens::ProgramState;
using screens::Step;

}  // namespace program
