// Horizontal strokes survive fitting a taller picture into fewer rows: what
// counts as a stroke, which row goes, the warning when no choice keeps them
// all (checked against the source), and accented letters composed without
// losing a bar of their letter.
#include "strokes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "fixture_fonts.hpp"
#include "picture.hpp"

namespace {

using Strings = std::vector<std::string>;

// '#' is solid ink, '_' a line character, anything else no stroke.
fontsmith::StrokeCell cell(const std::string& row, std::size_t x) {
  return row[x] == '#'   ? fontsmith::StrokeCell::solid
         : row[x] == '_' ? fontsmith::StrokeCell::line
                         : fontsmith::StrokeCell::none;
}

bool ink(const std::string& row) {
  return row.find_first_not_of(' ') != std::string::npos;
}

TEST(Strokes, AreRunsOfTwoThatNoNeighbourRepeats) {
  struct Case {
    const char* name;
    Strings rows;
    int strokes;
  };
  const Case cases[] = {
      {"the_three_bars_of_e", {"####", "#   ", "### ", "#   ", "####"}, 3},
      {"one_cell_is_no_stroke", {"# #", " # ", "# #"}, 0},
      // Solid ink in rows one above the other is one thick stroke, kept by either row.
      {"a_thick_bar", {"#  #", "####", "####", "#  #"}, 0},
      // Lines in rows one above the other stay apart.
      {"lines_above_lines", {" __ ", " __ ", "|__|"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(fontsmith::horizontal_strokes(c.rows, cell).size()), c.strokes);
  }
}

TEST(Strokes, FittingDropsARowWithoutOneWhereThereIsSuch) {
  struct Case {
    const char* name;
    Strings rows;
    int size;
    Strings expected;
  };
  const Case cases[] = {
      // Every inner row differs from its neighbours by one cell; nearest the
      // middle would be the bar.
      {"seven_row_e_keeps_its_bar",
       {"####", "#   ", "##  ", "### ", "##  ", "#   ", "####"},
       6,
       {"####", "#   ", "### ", "##  ", "#   ", "####"}},
      // The small capital E of four rows: its bar gives way to none, so it
      // stands by a neighbour rather than vanish.
      {"e_in_four_rows", {"####", "#   ", "### ", "#   ", "####"}, 4, {"####", "### ", "#   ", "####"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string blank(4, ' ');
    Strings fitted = fontsmith::fit_window(c.rows, 0, c.size, blank, ink, cell);
    EXPECT_EQ(fitted, c.expected);
    // The old choice (no strokes counted) loses the bar.
    EXPECT_EQ(std::count(fitted.begin(), fitted.end(), c.rows[c.rows.size() / 2]), 1);
  }
  // Without strokes to keep, the row nearest the middle goes: the bar.
  EXPECT_EQ(
      fontsmith::fit_window(Strings{"####", "#   ", "### ", "#   ", "####"}, 0, 4, std::string(4, ' '), ink),
      (Strings{"####", "#   ", "#   ", "####"}));
}

TEST(Strokes, LostOnesAreCountedAgainstTheSource) {
  const Strings e = {"####", "#   ", "### ", "#   ", "####"};
  EXPECT_EQ(fontsmith::lost_strokes(e, Strings{"####", "#   ", "### ", "####"}, cell), 1);  // bar by the foot
  EXPECT_EQ(fontsmith::lost_strokes(e, Strings{"####", "#   ", "#   ", "####"}, cell), 1);  // bar gone
  EXPECT_EQ(fontsmith::lost_strokes(e, Strings{"  ####", "  #   ", "  ### ", "  #   ", "  ####"}, cell), 0);
}

// An eight-row FIGlet font with seven-row capitals drawn in '#', as banner.flf draws them.
std::string tall_font(const std::map<char32_t, std::vector<std::string>>& glyphs) {
  return fontsmith_tests::art_font(8, glyphs);
}

TEST(Strokes, ConvertKeepsTheBarsOfASevenRowEAndNamesTheLettersItCannot) {
  const std::vector<std::string> e = {"#####", "#", "##", "####", "##", "#", "#####", ""};
  // Four bars in seven rows: six rows cannot keep them all apart.
  const std::vector<std::string> b = {"####", "#  #", "####", "#  #", "####", "#  #", "####", ""};
  const std::vector<std::string> h = {"#  #", "#  #", "#  #", "####", "#  #", "#  #", "#  #", ""};
  testing_support::TempDir dir(false);
  dir.write("tall.flf", tall_font({{U'E', e}, {U'B', b}, {U'H', h}}));
  fontsmith::ConvertOptions o;
  o.trim = true;
  o.source = dir.path() / "tall.flf";
  std::vector<std::string> warnings;
  auto p = fontsmith_tests::read_back(fontsmith::convert_source(o, nullptr, &warnings));
  EXPECT_EQ(p['E'], (fontsmith_tests::Rows{"##### ", "#     ", "####  ", "##    ", "#     ", "##### "}));
  EXPECT_EQ(std::count(p['H'].begin(), p['H'].end(), "#### "), 1);
  // E keeps its bars but, its seven rows all different, gives up one of them;
  // H gives up a repeat of its stems and is not named.
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "no choice of rows keeps every horizontal stroke of the source in B",
                "fitting into six rows takes from E a row of the source that no neighbour repeats (their "
                "strokes are kept)"}));
}

TEST(Strokes, AnAccentedCapitalLosesNoBarToItsMark) {
  // Letters drawn with themselves, five rows of six: É must give up a row.
  const std::map<char32_t, std::vector<std::string>> glyphs = {
      {U'E', {"EEEEE", "E", "EEEE", "E", "EEEEE", ""}}};
  fontsmith::ConvertOptions o;
  o.trim = true;
  auto p =
      fontsmith_tests::read_back(fontsmith_tests::convert_bytes(fontsmith_tests::art_font(6, glyphs), o));
  const fontsmith_tests::Rows& e_acute = p[144];
  EXPECT_EQ(e_acute[0].find_first_not_of(' '), e_acute[0].find('/')) << "the mark has the top row to itself";
  for (const char* bar : {"EEEEE ", "EEEE  "})
    EXPECT_NE(std::find(e_acute.begin() + 1, e_acute.end(), bar), e_acute.end()) << bar;
  EXPECT_EQ(std::count(e_acute.begin(), e_acute.end(), "EEEEE "), 2);
  EXPECT_EQ(e_acute[4], "EEEEE ");  // on the baseline of E
}

TEST(Strokes, BlockDotsStandApartFromTheLetter) {
  // Full-block U of six rows: dots right on its arms would make a taller U.
  auto p = fontsmith_tests::read_back(fontsmith::convert_source(
      fontsmith_tests::options_for("tiny.bdf", {.pixels = fontsmith::PixelMode::full})));
  EXPECT_NE(p[154], p['U']);
  EXPECT_EQ(p[154][1].find_first_not_of(' '), std::string::npos) << "a blank row between dots and letter";
  EXPECT_EQ(p[154][5], p['U'][5]);
}

}  // namespace
