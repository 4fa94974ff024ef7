// Blanks before a banner's rows for each justification.
#include "banner/justification.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using banner::Justification;

struct IndentCase {
  // Becomes the test's name through the suite's last argument, so it must be unique and hold only
  // letters, digits and underscores.
  const char* name;
  Justification justification;
  int banner_width, width, indent;
};

void PrintTo(const IndentCase& c, std::ostream* os) {
  *os << c.name;
}

class JustifiedIndent : public ::testing::TestWithParam<IndentCase> {};

TEST_P(JustifiedIndent, GivesTheBlanks) {
  const IndentCase& c = GetParam();
  EXPECT_EQ(banner::justified_indent(c.justification, c.banner_width, c.width), c.indent);
}

// Centring halves the free width and drops the remainder: (31 - 10) / 2 gives 10. Right
// justification leaves the last column free, 31 - 1 - 9 = 21, and a banner too wide for the width
// gets 0, not a negative count.
INSTANTIATE_TEST_SUITE_P(
    Rules, JustifiedIndent,
    ::testing::Values(IndentCase{"LeftNone", Justification::left, 9, 31, 0},
                      IndentCase{"CentreRoundsDown", Justification::centre, 9, 31, 11},
                      IndentCase{"CentreEven", Justification::centre, 10, 31, 10},
                      IndentCase{"RightEndsAtTheLastColumnButOne", Justification::right, 9, 31, 21},
                      IndentCase{"RightOfAFullBanner", Justification::right, 30, 31, 0},
                      IndentCase{"RightOfAWiderBanner", Justification::right, 40, 31, 0},
                      IndentCase{"CentreOfAWiderBanner", Justification::centre, 40, 31, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Justify, PutsBlanksOfNoLetterBeforeEveryRow) {
  banner::Canvas canvas;
  canvas.rows = {{{U'a', 0}, {U'b', 1}}, {{U'c', 0}}};
  banner::justify(canvas, Justification::right, 6);
  // The widest row sets the indent for both rows: 6 - 1 - 2 = 3 blanks, so they grow to 5 and 4
  // and keep their places relative to each other.
  ASSERT_EQ(canvas.rows[0].size(), 5u);
  ASSERT_EQ(canvas.rows[1].size(), 4u);
  for (const auto& row : canvas.rows)
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(row[static_cast<std::size_t>(i)].ch, U' ');
      EXPECT_EQ(row[static_cast<std::size_t>(i)].letter, banner::Cell::kNoLetter);
    }
  EXPECT_EQ(canvas.rows[0][3].ch, U'a');
}

}  // namespace
