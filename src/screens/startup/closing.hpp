// The closing screen after Q and Y, and the limit screen for a catalog of more than 26 files.
#pragma once

#include "screens/context.hpp"

namespace screens {

Step exit_screen(Program& p);
Step limit_screen(Program& p);

}  // namespace screens
