// The moves' offsets and limits.
#include "banner/placement.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr banner::Move kFineLeft = banner::Move::fine_left, kCoarseRight = banner::Move::coarse_right,
                       kCentre = banner::Move::centre;

struct MoveCase {
  const char* name;
  int banner_width;
  int offset_before;
  banner::Move move;
  int times;
  int offset_after;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class MoveBanner : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveBanner, GivesTheOffsetWithinTheLimits) {
  const MoveCase& c = GetParam();
  banner::BannerState banner;
  banner.banner_width = c.banner_width;
  banner.offset = c.offset_before;
  // Thirty moves go well beyond what is needed to reach a limit, so those cases show that the
  // offset stays there.
  for (int i = 0; i < c.times; ++i) banner::move_banner(banner, c.move);
  EXPECT_EQ(banner.offset, c.offset_after);
  // A move may change the offset alone, since the limits are worked out from the width.
  EXPECT_EQ(banner.banner_width, c.banner_width);
}

// Centring gives (80 - width) / 2 rounded down: 59 / 2 = 29 for width 21. The other moves stay
// between 1 and 79 - width, so width 20 stops at 59 and a coarse step from 57 is shortened to 2.
// For width 79 the upper limit is 0 and wins over the lower one, which is why a fine left gives 0
// there and 1 for width 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveBanner,
    ::testing::Values(MoveCase{"CentreEven", 20, 0, kCentre, 1, 30},
                      MoveCase{"CentreOdd", 21, 0, kCentre, 1, 29},
                      MoveCase{"Centre78", 78, 5, kCentre, 1, 1}, MoveCase{"Centre79", 79, 0, kCentre, 1, 0},
                      MoveCase{"CentreNothing", 0, 0, kCentre, 1, 40},
                      MoveCase{"FineLeftFromRenderingGives1", 20, 0, kFineLeft, 1, 1},
                      MoveCase{"FineLeft", 20, 10, kFineLeft, 1, 9},
                      MoveCase{"FineLeftStopsAt1", 20, 10, kFineLeft, 30, 1},
                      MoveCase{"CoarseRightFromRendering", 20, 0, kCoarseRight, 1, 4},
                      MoveCase{"CoarseRightLastStepShorter", 20, 57, kCoarseRight, 1, 59},
                      MoveCase{"CoarseRightStopsAtColumn79", 30, 0, kCoarseRight, 30, 49},
                      MoveCase{"Width79FineLeft", 79, 0, kFineLeft, 1, 0},
                      MoveCase{"Width79CoarseRight", 79, 0, kCoarseRight, 3, 0},
                      MoveCase{"Width78CoarseRight", 78, 0, kCoarseRight, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
