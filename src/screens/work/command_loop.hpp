// The working screen's command loop: keys to commands.
#pragma once

#include "core/program.hpp"

namespace screens {

core::Step command_loop(core::Program& p);
// The hidden box of W, H, O: the makers' names until a key is pressed.
core::Step credits_box(core::Program& p);

}  // namespace screens
