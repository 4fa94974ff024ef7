// The render layer reaching up into the command-line face that stands on it:
// the include check refuses it.
#pragma once

#include "banner/canvas.hpp"
#include "cli/options.hpp"
