// vidset's reset: a too small terminal is asked for 80x25 (growing only),
// and the reset never moves the cursor or leaves old attributes behind.
#include "vidset/plain_state.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PlainState, SizeRequestOnlyGrowsASmallTerminal) {
  const struct {
    vidset::Size current;
    std::optional<vidset::Size> asked;
  } cases[] = {
      {{25, 80}, std::nullopt},
      {{50, 200}, std::nullopt},
      {{24, 80}, vidset::Size{25, 80}},
      {{25, 79}, vidset::Size{25, 80}},
      {{10, 132}, vidset::Size{25, 132}},
      {{60, 40}, vidset::Size{60, 80}},
      {{0, 0}, std::nullopt},
      {{0, 40}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto asked = vidset::size_request(c.current);
    ASSERT_EQ(asked.has_value(), c.asked.has_value()) << c.current.rows << "x" << c.current.columns;
    if (asked) {
      EXPECT_EQ(asked->rows, c.asked->rows);
      EXPECT_EQ(asked->columns, c.asked->columns);
    }
  }
}

TEST(PlainState, SequenceResetsInASafeOrder) {
  const std::string small = vidset::plain_state_sequence({24, 80});
  const std::string large = vidset::plain_state_sequence({30, 100});
  EXPECT_NE(small.find("\033[8;25;80t"), std::string::npos);
  EXPECT_EQ(large.find("\033[8;"), std::string::npos);
  for (const std::string& s : {small, large}) {
    // The scroll-region reset sends the cursor home, so it sits between save and restore;
    // the restore brings back saved attributes, so the attribute reset comes after it.
    const auto save = s.find("\0337"), region = s.find("\033[r"), restore = s.find("\0338"),
               plain = s.find("\033[0m"), shown = s.find("\033[?25h");
    ASSERT_NE(plain, std::string::npos);
    ASSERT_NE(shown, std::string::npos);
    EXPECT_LT(save, region);
    EXPECT_LT(region, restore);
    EXPECT_LT(restore, plain);
  }
}

}  // namespace
