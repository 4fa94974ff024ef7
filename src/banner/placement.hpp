// Horizontal placement of the banner: the offset and the banner drawn at it.
#pragma once

#include "core/program.hpp"

namespace banner {

// Command 8 one column left, 9 four right, 10 and 11 centre; then the limits.
void move_banner(core::ProgramState& state, int command_number);
// Draws BannerRows on rows 2-7 from column offset + 1.
void show_banner_at_offset(core::Program& p);

}  // namespace banner
