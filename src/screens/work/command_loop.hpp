// The working screen's command loop: keys to commands.
#pragma once

#include "program/program.hpp"

namespace screens {

program::Step command_loop(program::Program& p);
// The hidden box of W, H, O: the makers' names until a key is pressed.
program::Step credits_box(program::Program& p);

}  // namespace screens
