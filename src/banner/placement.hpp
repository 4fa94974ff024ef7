// Horizontal placement of the banner: the offset after a move.
#pragma once

#include "banner/banner_state.hpp"

namespace banner {

enum class Move { fine_left, coarse_right, centre };
// The offset after a move, within the limits (at least 1, at most
// screen_width - 1 - banner_width); centre is floor(screen_width/2 - banner_width/2).
int moved_offset(int offset, int banner_width, Move move, int screen_width = 80);
// The working screen's command numbers that move the banner: one column left,
// four right, and centre (from two keys).
enum PlacementCommand { kFineLeft = 8, kCoarseRight = 9, kCentreUp = 10, kCentreDown = 11 };
// The offset after a placement command; any other command number leaves it.
void move_banner(BannerState& state, int command_number);

}  // namespace banner
