// The working screen's command loop: keys to commands.
#pragma once

#include "core/program.hpp"

namespace screens {

core::Step command_loop(core::Program& p);

}  // namespace screens
