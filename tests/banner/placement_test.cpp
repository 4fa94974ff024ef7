// The placement commands' offsets and limits, and the banner drawn at its offset.
#include "banner/placement.hpp"

#include <gtest/gtest.h>

#include "banner/glyph_fixture.hpp"
#include "screens/work/banner_view.hpp"
#include "support/screen_check.hpp"
#include "support/scripted_program.hpp"

using banner_fixture::rep;
using testing_support::has_text;
using testing_support::text_at;

namespace {

struct MoveCase {
  const char* name;
  int banner_width;
  int offset_before;
  int command;
  int times;
  int offset_after;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class MoveBanner : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveBanner, GivesTheOffsetWithinTheLimits) {
  const MoveCase& c = GetParam();
  program::ProgramState st;
  st.banner.banner_width = c.banner_width;
  st.banner.offset = c.offset_before;
  for (int i = 0; i < c.times; ++i) banner::move_banner(st.banner, c.command);
  EXPECT_EQ(st.banner.offset, c.offset_after);
  EXPECT_EQ(st.banner.banner_width, c.banner_width);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveBanner,
    ::testing::Values(
        MoveCase{"CentreEven", 20, 0, 10, 1, 30}, MoveCase{"CentreOdd", 21, 0, 11, 1, 29},
        MoveCase{"Centre78", 78, 5, 10, 1, 1}, MoveCase{"Centre79", 79, 0, 11, 1, 0},
        MoveCase{"CentreNothing", 0, 0, 10, 1, 40}, MoveCase{"FineLeftFromRenderingGives1", 20, 0, 8, 1, 1},
        MoveCase{"FineLeft", 20, 10, 8, 1, 9}, MoveCase{"FineLeftStopsAt1", 20, 10, 8, 30, 1},
        MoveCase{"CoarseRightFromRendering", 20, 0, 9, 1, 4},
        MoveCase{"CoarseRightLastStepShorter", 20, 57, 9, 1, 59},
        MoveCase{"CoarseRightStopsAtColumn79", 30, 0, 9, 30, 49}, MoveCase{"Width79FineLeft", 79, 0, 8, 1, 0},
        MoveCase{"Width79CoarseRight", 79, 0, 9, 3, 0}, MoveCase{"Width78CoarseRight", 78, 0, 9, 1, 1},
        MoveCase{"OtherCommandsMoveNothing", 20, 5, 7, 1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShownAtOffset : ::testing::Test {
  testing_support::ScriptedProgram run;
  program::ProgramState& st = run.state();
  core::TextScreen& s = run.program.screen;

  ShownAtOffset() {
    s.set_colour(11, 1);
    for (int row = 1; row <= 25; ++row) s.print_at(row, 1, rep('x', 80));
    for (int r = 1; r <= 6; ++r) st.banner.banner_rows[r] = rep(static_cast<char>('0' + r), 20);
    st.banner.banner_width = 20;
    st.banner.thinking_shown = core::Flag::on;
  }
};

TEST_F(ShownAtOffset, DrawsTheRowsFromColumnOffsetPlusOne) {
  for (const int offset : {0, 1, 30, 59}) {
    st.banner.offset = offset;
    screens::show_banner_at_offset(run.program);
    for (int r = 1; r <= 6; ++r) {
      const int row = r + 1;
      EXPECT_EQ(text_at(s, row, 1, offset), rep(' ', offset)) << "offset " << offset << " row " << row;
      EXPECT_TRUE(has_text(s, row, offset + 1, rep(static_cast<char>('0' + r), 20), 15, 1));
      EXPECT_EQ(text_at(s, row, offset + 21, 60 - offset), rep(' ', 60 - offset));
    }
  }
  EXPECT_TRUE(core::is_off(st.banner.thinking_shown));
  EXPECT_EQ(s.window_top(), 1);
  EXPECT_EQ(s.window_bottom(), 25);
}

TEST_F(ShownAtOffset, BlanksRow25ButLeavesTheRestOfTheScreen) {
  st.banner.offset = 4;
  screens::show_banner_at_offset(run.program);
  EXPECT_EQ(text_at(s, 25, 1, 80), rep(' ', 80));
  for (const int row : {1, 8, 24}) EXPECT_TRUE(has_text(s, row, 1, rep('x', 80), 11, 1)) << row;
}

}  // namespace
