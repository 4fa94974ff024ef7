// The catalog reading as a step of the run sequence: the screen made ready
// for the selection, the failure handler armed, the catalog read.
#pragma once

#include "screens/context.hpp"

namespace screens {

// Reads the open catalog file and goes on to the selection screen, or to the
// limit screen at a 27th entry.
Step read_catalog(Program& p);

}  // namespace screens
