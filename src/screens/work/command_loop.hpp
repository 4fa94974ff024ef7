// The working screen's command loop: keys to commands.
#pragma once

#include "screens/context.hpp"

namespace screens {

Step command_loop(Program& p);
// The hidden box of W, H, O: the makers' names until a key is pressed.
Step credits_box(Program& p);

}  // namespace screens
