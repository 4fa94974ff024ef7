// Row building at the 79-column limit.
#include "banner/renderer.hpp"

#include <gtest/gtest.h>

#include "banner/glyph_fixture.hpp"

using banner_fixture::rep;
using banner_fixture::test_font;

namespace {

struct BuildCase {
  const char* name;
  int slot;
  std::string line;
  std::array<std::string, 6> rows;
  // Width of the last row, going down, that took a picture, not of the widest row; -1 for an empty
  // line and 0 when its letters have no pictures.
  int last_width;
  // Counts the rows that were cut, not the letters left out: one J too many cuts six rows.
  int cuts;
};

void PrintTo(const BuildCase& c, std::ostream* os) {
  *os << c.name;
}

class BuildRows : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildRows, AppendsPicturesWhileTheRowStaysWithin79Columns) {
  static const fonts::GlyphTable table = test_font();
  const BuildCase& c = GetParam();
  const banner::BuiltRows built = banner::build_rows(table, c.slot, c.line);
  // Built rows count from 1 and the expected array from 0; a case with {} expects six empty rows.
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(built.rows[r], c.rows[r - 1]) << "row " << r;
  EXPECT_EQ(built.last_width, c.last_width);
  EXPECT_EQ(built.cuts, c.cuts);
}

const std::string k79 = rep('A', 70) + rep('I', 9);
const std::string k70 = rep('A', 70);
const std::string kAA = rep('A', 10) + "   " + rep('A', 10);

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildRows,
    ::testing::Values(
        BuildCase{"Exactly79", 1, "AAAAAAAI", {k79, k79, k79, k79, k79, k79}, 79, 0},
        BuildCase{"EightyLeavesTheLastOut", 1, "AAAAAAAJ", {k70, k70, k70, k70, k70, k70}, 70, 6},
        BuildCase{"NothingAfterTheCut", 1, "AAAAAAAJI", {k70, k70, k70, k70, k70, k70}, 70, 6},
        BuildCase{"RowsCutOnTheirOwn",
                  1,
                  "WWWWW",
                  {rep('W', 60), rep('W', 60), rep('W', 60), rep('w', 25), rep('w', 25), rep('w', 25)},
                  25,
                  3},
        BuildCase{"WidthOfTheLastRowThatReceived",
                  1,
                  "H",
                  {rep('H', 5), rep('H', 5), rep('H', 5), rep('H', 5), rep('H', 5), ""},
                  5,
                  1},
        BuildCase{"EmptyLine", 1, "", {}, -1, 0}, BuildCase{"NoPicturesInTheSlot", 1, "BCD", {}, 0, 0},
        BuildCase{"CodesPastTheTableAreEmpty",
                  1,
                  "\x9E\xC8\xFF"
                  "A",
                  {rep('A', 10), rep('A', 10), rep('A', 10), rep('A', 10), rep('A', 10), rep('A', 10)},
                  10,
                  0},
        BuildCase{"OtherSlot", 2, "AAA", {"aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa"}, 6, 0},
        BuildCase{"RowsOfDifferentWidths",
                  1,
                  ".A",
                  {rep('A', 10), rep('A', 10), rep('A', 10), rep('A', 10), rep('A', 10), "." + rep('A', 10)},
                  11,
                  0},
        BuildCase{"BlanksArePictures", 1, "A A", {kAA, kAA, kAA, kAA, kAA, kAA}, 23, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
