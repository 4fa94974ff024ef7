// The picture operations the converter relies on: fitting taller ink into
// six rows, letter spacing, and joining letters.
#include "picture.hpp"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

bool ink(const std::string& row) {
  return row.find_first_not_of(' ') != std::string::npos;
}

struct FitCase {
  const char* name;
  Strings rows;
  int start, size;
  Strings expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class FitWindow : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWindow, BringsTheInkIn) {
  const FitCase& c = GetParam();
  EXPECT_EQ(fontsmith::fit_window(c.rows, c.start, c.size, std::string("  "), ink), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitWindow,
    ::testing::Values(
        FitCase{"inside_is_kept", {"  ", "ab", "cd", "  "}, 1, 2, {"ab", "cd"}},
        FitCase{"window_before_the_rows_is_blank", {"ab", "cd"}, -1, 3, {"  ", "ab", "cd"}},
        // Ink above the window: a repeated row goes, the bottom stays put.
        FitCase{"repeat_dropped_above", {"/\\", "||", "||", "\\/", "  "}, 1, 3, {"/\\", "||", "\\/"}},
        // Ink below without repeats is shifted up into the window.
        FitCase{"shifted_up", {"  ", "  ", "__", "  "}, 0, 2, {"  ", "__"}},
        FitCase{"shifted_down", {",.", "  ", "  "}, 1, 2, {",.", "  "}},
        // Taller ink without repeats gives up the inner row most like a
        // neighbour; its first and last ink rows stay.
        FitCase{"most_alike_inner_row_dropped", {"ab", "cd", "ce", "gh"}, 0, 3, {"ab", "ce", "gh"}},
        FitCase{"top_and_bottom_kept", {"K ", "K/", "K\\", "K ", "  "}, 1, 2, {"K ", "K "}},
        // A banner-style K of seven rows in six: no ink row is cut at either end.
        FitCase{"seven_rows_in_six",
                {"#  ", "# #", "## ", "#  ", "## ", "# #", "#  "},
                0,
                6,
                {"#  ", "# #", "## ", "## ", "# #", "#  "}}),
    [](const auto& info) { return std::string(info.param.name); });

fontsmith::Picture picture(const std::array<const char32_t*, 6>& rows) {
  fontsmith::Picture p;
  for (std::size_t i = 0; i < 6; ++i) p.rows[i] = rows[i];
  return p;
}

TEST(Picture, SpacingIsAddedOnlyWhereMissing) {
  struct Case {
    fontsmith::Picture in;
    int spacing;
    int width;
  };
  const Case cases[] = {
      {picture({U"ab", U"c", U"", U"", U"", U""}), 1, 3},   // ink in the last column: one more
      {picture({U"a  ", U"b", U"", U"", U"", U""}), 1, 3},  // already ends blank
      {picture({U"a ", U"b", U"", U"", U"", U""}), 3, 4},   // two more to make three
      {picture({U"", U"", U"", U"", U"", U""}), 2, 2},      // a blank picture gets the width
  };
  for (const Case& c : cases) {
    fontsmith::Picture p = c.in;
    fontsmith::ensure_spacing(p, c.spacing);
    EXPECT_EQ(p.width(), c.width);
    for (const auto& row : p.rows) EXPECT_EQ(static_cast<int>(row.size()), c.width);
    EXPECT_GE(fontsmith::trailing_blank(p), c.spacing);
  }
}

TEST(Picture, BlankMarginsAndJoining) {
  fontsmith::Picture p = picture({U"  ab ", U"   c ", U"", U"", U"", U""});
  EXPECT_EQ(fontsmith::leading_blank(p), 2);
  EXPECT_EQ(fontsmith::trailing_blank(p), 1);
  fontsmith::cut_columns(p, 2, 1);
  EXPECT_EQ(p.rows[0], U"ab");
  EXPECT_EQ(p.rows[1], U" c");
  fontsmith::Picture joined = fontsmith::beside(p, picture({U"x", U"", U"", U"", U"", U"y"}));
  EXPECT_EQ(joined.rows[0], U"abx");
  EXPECT_EQ(joined.rows[1], U" c ");
  EXPECT_EQ(joined.rows[5], U"  y");
}

}  // namespace
