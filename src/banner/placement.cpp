// Horizontal placement: where a move puts the banner.
#include "banner/placement.hpp"

#include <cmath>

namespace banner {
namespace {

constexpr int kFineStep = 1;
constexpr int kCoarseStep = 4;

}  // namespace

int moved_offset(int offset, int banner_width, Move move, int screen_width) {
  switch (move) {
    case Move::fine_left:
      offset -= kFineStep;
      break;
    case Move::coarse_right:
      offset += kCoarseStep;
      break;
    case Move::centre:
      offset = static_cast<int>(std::floor(screen_width / 2.0 - banner_width / 2.0));
      break;
  }
  // The lower limit first: a banner as wide as the screen less one ends at 0.
  const int last = screen_width - 1 - banner_width;
  if (offset < 1) offset = 1;
  if (offset > last) offset = last;
  return offset;
}

void move_banner(BannerState& state, Move move) {
  state.offset = moved_offset(state.offset, state.banner_width, move);
}

}  // namespace banner
