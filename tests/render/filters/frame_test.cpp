// The four frames around a fixture banner, and what a frame keeps of it.
#include "render/filters/frame.hpp"

#include <gtest/gtest.h>

#include "render/stage_fixture.hpp"

namespace render::filters {
namespace {

TEST(Frames, TheFourStylesAroundABanner) {
  // Rows of different lengths, trailing blanks that are not part of the box.
  const banner::Canvas banner = stage_test::canvas({"/\\  ", "\\/\\/", "", " |   "});
  struct Case {
    const char* name;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"single", {"┌──────┐", "│ /\\   │", "│ \\/\\/ │", "│      │", "│  |   │", "└──────┘"}},
      {"double", {"╔══════╗", "║ /\\   ║", "║ \\/\\/ ║", "║      ║", "║  |   ║", "╚══════╝"}},
      {"rounded", {"╭──────╮", "│ /\\   │", "│ \\/\\/ │", "│      │", "│  |   │", "╰──────╯"}},
      {"heavy", {"┏━━━━━━┓", "┃ /\\   ┃", "┃ \\/\\/ ┃", "┃      ┃", "┃  |   ┃", "┗━━━━━━┛"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto style = parse_frame_style(c.name);
    ASSERT_TRUE(style);
    const banner::Canvas out = framed(banner, *style);
    EXPECT_EQ(stage_test::rows_of(out), c.rows);
  }
  EXPECT_FALSE(parse_frame_style("Single"));
  EXPECT_FALSE(parse_frame_style("bold"));
}

TEST(Frames, LettersStayAndTheFrameIsMarkedAsTheFrame) {
  const banner::Canvas out = framed(stage_test::canvas({"ab"}, {"01"}), FrameStyle::single);
  ASSERT_EQ(out.rows.size(), 3u);
  EXPECT_EQ(out.rows[1][2].letter, 0);
  EXPECT_EQ(out.rows[1][3].letter, 1);
  EXPECT_EQ(out.rows[1][1].letter, banner::Cell::kNoLetter);  // the blank column inside
  for (const auto& cell : out.rows[0]) EXPECT_EQ(cell.letter, banner::Cell::kFrame);
  EXPECT_EQ(out.rows[1][0].letter, banner::Cell::kFrame);
  EXPECT_EQ(out.rows[1][5].letter, banner::Cell::kFrame);
}

TEST(Frames, AnEmptyBannerAndAFrameInAFrame) {
  EXPECT_EQ(stage_test::rows_of(framed(stage_test::canvas({"", ""}), FrameStyle::twin)),
            (std::vector<std::string>{"╔══╗", "║  ║", "║  ║", "╚══╝"}));
  const banner::Canvas twice =
      framed(framed(stage_test::canvas({"x"}), FrameStyle::single), FrameStyle::heavy);
  EXPECT_EQ(stage_test::rows_of(twice),
            (std::vector<std::string>{"┏━━━━━━━┓", "┃ ┌───┐ ┃", "┃ │ x │ ┃", "┃ └───┘ ┃", "┗━━━━━━━┛"}));
}

}  // namespace
}  // namespace render::filters
