// --letter-spacing and --line-gap on a small FIGlet font whose banners are
// counted by hand: every letter two columns (itself and a hardblank) over
// two rows and a blank third, set at full width. The spacing holds with
// every layout, justification, width and form, and --fit counts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

struct SpacingCase {
  const char* name;
  std::vector<std::string> args;  // after -d . -f fig
  std::string input;              // standard input, when no text is given
  std::string out;
};
void PrintTo(const SpacingCase& c, std::ostream* os) {
  *os << c.name;
}

class Spacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(Spacing, GivesTheBannersCountedByHand) {
  const SpacingCase& c = GetParam();
  testing_support::TempDir folder;
  folder.write("fig.flf", fig_font());
  std::vector<std::string> args = {"-d", ".", "-f", "fig"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const Result r = run(args, c.input);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, Spacing,
    ::testing::Values(
        // "a$" "b$": the hardblank shows as a blank, two more columns come after it.
        SpacingCase{"ColumnsBetweenLetters", {"--letter-spacing", "2", "ab"}, "", "a   b\na   b\n\n"},
        SpacingCase{"NoneIsTheLayoutAlone", {"--letter-spacing", "0", "ab"}, "", "a b\na b\n\n"},
        // Fitted, "a" moves up to "b" (hardblanks are ink): no change but the spacing.
        SpacingCase{"AfterFitting", {"-k", "--letter-spacing", "1", "abc"}, "", "a  b  c\na  b  c\n\n"},
        // -r -w 10: "a$", 2 columns, "b$" make 6; 10 - 1 - 6 = 3 blanks before them.
        SpacingCase{"FlushRightCountsIt",
                    {"-r", "-w", "10", "--letter-spacing", "2", "ab"},
                    "",
                    "   a   b\n   a   b\n\n"},
        // -w 7 holds 6 columns: "a" and "b" with 2 between are 6, "c" breaks onto a banner of its own.
        SpacingCase{
            "BreakingCountsIt", {"-w", "7", "--letter-spacing", "2", "abc"}, "", "a   b\na   b\n\nc\nc\n\n"},
        SpacingCase{"InAFrame",
                    {"--border", "--letter-spacing", "1", "ab"},
                    "",
                    "┌──────┐\n│      │\n│ a  b │\n│ a  b │\n│      │\n└──────┘\n"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Lines, Spacing,
    ::testing::Values(
        SpacingCase{"RowsBetweenBanners", {"--line-gap", "2"}, "a\nb\n", "a\na\n\n\n\nb\nb\n\n"},
        SpacingCase{"NoneAfterTheLast", {"--line-gap", "1", "a"}, "", "a\na\n\n"},
        SpacingCase{
            "BetweenTheBannersOfABrokenLine", {"-w", "3", "--line-gap", "1", "ab"}, "", "a\na\n\n\nb\nb\n\n"},
        SpacingCase{"OutsideTheFrames",
                    {"--border", "--line-gap", "1"},
                    "a\nb\n",
                    "┌───┐\n│   │\n│ a │\n│ a │\n│   │\n└───┘\n\n┌───┐\n│   │\n│ b │\n│ b │\n│   │\n└───┘\n"},
        SpacingCase{"CentredBannersToo",
                    {"-c", "-w", "9", "--line-gap", "1"},
                    "a\nb\n",
                    "   a\n   a\n\n\n   b\n   b\n\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The SVG picture's rows: two banners of three rows and the gap of two between them.
TEST(SpacingForms, TheSvgPictureHasTheGapsRows) {
  testing_support::TempDir folder;
  folder.write("fig.flf", fig_font());
  const Result r =
      run({"-d", ".", "-f", "fig", "--svg", "--line-gap", "2", "--letter-spacing", "3"}, "ab\nb\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // "a", the hardblank and 3 columns, "b": 6 columns of 10 pixels; 3 + 2 + 3 rows of 20.
  EXPECT_NE(r.out.find("width=\"60\" height=\"160\""), std::string::npos) << r.out;
}

// Of two fonts, the taller is chosen when the text fits in it; the spacing makes it too wide.
TEST(SpacingForms, FitCountsTheLetterSpacing) {
  testing_support::TempDir folder;
  folder.write("fig.flf", fig_font());
  folder.write("one.flf", self_font());
  // "abcd" in fig is 8 columns: it fits -w 10 (9 columns), and not with 1 more between letters (11).
  const Result plain = run({"-d", ".", "--fit=fig,one", "-w", "10", "abcd"});
  EXPECT_EQ(plain.out, "a b c d\na b c d\n\n");
  const Result spaced = run({"-d", ".", "--fit=fig,one", "-w", "10", "--letter-spacing", "1", "abcd"});
  EXPECT_EQ(spaced.out, "a b c d\n") << "the one-row font, itself spaced";
}

TEST(SpacingForms, ANegativeOrMissingCountIsRefused) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--letter-spacing", "-1", "ab"}, {"--line-gap", "x", "ab"}, {"--line-gap", "-2", "ab"}}) {
    const Result r = run(args);
    EXPECT_EQ(r.status, 2) << args[0] << " " << args[1];
    EXPECT_NE(r.err.find(args[0]), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace cli_test
