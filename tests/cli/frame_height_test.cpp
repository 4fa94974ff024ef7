// Frames on standard output, as a user runs them: each font's frames have one
// height whatever its ASCII text, with one blank row above its top ink and
// below its bottom ink and one blank column on each side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_bannerly.hpp"

namespace cli_test {
namespace {

std::vector<std::string> lines_of(const std::string& out) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = out.find('\n', at);
    lines.push_back(out.substr(at, end - at));
    at = end == std::string::npos ? out.size() : end + 1;
  }
  return lines;
}

// A frame row's inside, the two sides taken off (three bytes each in UTF-8).
std::string inside(const std::string& row) {
  return row.size() < 6 ? std::string() : row.substr(3, row.size() - 6);
}

bool blank(const std::string& s) {
  return s.find_first_not_of(' ') == std::string::npos;
}

TEST(FrameHeight, OneFontsFramesHaveOneHeightAndEvenPadding) {
  struct Case {
    std::string font;
    std::string low, high;  // letters without descenders or ascenders; letters with them
  };
  const Case cases[] = {
      {"ST", "ace", "Hypj"},
      {"MI", "Hi", "Qgy|"},
      {"/usr/share/figlet/big.flf", "mow", "Q|g"},
      {"/usr/share/figlet/small.flf", "mow", "Q|g"},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> heights;
    for (const std::string& text : {c.low, c.high}) {
      SCOPED_TRACE(c.font + " " + text);
      const Result r = run({"-f", c.font, "-w", "200", "--border", text});
      ASSERT_EQ(r.status, 0) << r.err;
      const std::vector<std::string> lines = lines_of(r.out);
      ASSERT_GE(lines.size(), 4u) << r.out;
      heights.push_back(lines.size());
      EXPECT_EQ(lines.front().substr(0, 3), "┌") << r.out;
      EXPECT_EQ(lines.back().substr(0, 3), "└") << r.out;
      std::vector<std::string> rows;
      for (std::size_t i = 1; i + 1 < lines.size(); ++i) rows.push_back(inside(lines[i]));
      // The blank row inside above and below, and the blank column each side.
      EXPECT_TRUE(blank(rows.front())) << r.out;
      EXPECT_TRUE(blank(rows.back())) << r.out;
      bool left_ink = false, right_ink = false;
      for (const std::string& row : rows) {
        EXPECT_EQ(row.front(), ' ') << r.out;
        EXPECT_EQ(row.back(), ' ') << r.out;
        left_ink = left_ink || (row.size() > 1 && row[1] != ' ');
        right_ink = right_ink || (row.size() > 1 && row[row.size() - 2] != ' ');
      }
      EXPECT_TRUE(left_ink) << r.out;
      EXPECT_TRUE(right_ink) << r.out;
    }
    // The text that reaches the font's top and bottom rows inks the rows
    // next to the padding, so both frames are as high as those rows.
    EXPECT_EQ(heights[0], heights[1]) << c.font;
    const Result full = run({"-f", c.font, "-w", "200", "--border", c.high});
    const std::vector<std::string> lines = lines_of(full.out);
    ASSERT_GE(lines.size(), 6u) << full.out;
    EXPECT_FALSE(blank(inside(lines[2]))) << c.font << "\n" << full.out;
    EXPECT_FALSE(blank(inside(lines[lines.size() - 3]))) << c.font << "\n" << full.out;
  }
}

// A font of three rows whose ASCII characters ink rows 2 and 3 and whose É
// has its accent in row 1: the frame grows to keep the accent, one blank
// row still above it.
TEST(FrameHeight, InkAboveTheFontsAsciiRowsIsKept) {
  std::string font = "flf2a$ 3 2 4 -1 0\n";
  const auto glyph = [&font](const std::string& top, const std::string& ch) {
    font += top + "$@\n" + ch + "$@\n" + ch + "$@@\n";
  };
  for (int c = 32; c < 127; ++c) glyph(" ", c == '@' ? "a" : std::string(1, static_cast<char>(c)));
  for (int i = 0; i < 7; ++i) glyph(" ", "D");
  font += "201\n";
  glyph("'", "E");
  testing_support::TempDir dir;
  dir.write("accents.flf", font);
  const Result plain = run({"-d", ".", "-f", "accents", "--border", "Ea"});
  const Result accented = run({"-d", ".", "-f", "accents", "--border",
                               "\xC3\x89"
                               "a"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_EQ(accented.status, 0) << accented.err;
  EXPECT_EQ(plain.out, "┌─────┐\n│     │\n│ E a │\n│ E a │\n│     │\n└─────┘\n");
  EXPECT_EQ(accented.out, "┌─────┐\n│     │\n│ '   │\n│ E a │\n│ E a │\n│     │\n└─────┘\n");
}

}  // namespace
}  // namespace cli_test
