// Horizontal placement of the banner: the offset after a move.
#pragma once

#include "banner/banner_state.hpp"

namespace banner {

enum class Move { fine_left, coarse_right, centre };
// The offset after a move, within the limits (at least 1, at most
// screen_width - 1 - banner_width); centre is floor(screen_width/2 - banner_width/2).
int moved_offset(int offset, int banner_width, Move move, int screen_width = 80);
// Moves the banner on the screen: its offset after the move.
void move_banner(BannerState& state, Move move);

}  // namespace banner
