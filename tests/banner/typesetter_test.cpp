// Letters set as the FIGfont standard lays them out (full width, fitting,
// smushing, either direction) and lines broken to the width, on small
// hand-made fonts whose banners can be worked out by hand.
#include "banner/typesetter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banner/fig_fixture.hpp"

namespace {

using banner::LayoutMode;
using banner::Spacing;
using fig_fixture::picture;
using fig_fixture::Rows;
namespace rule = banner::rule;

// Letters with blanks where fitting and smushing show: '$' is the hardblank.
const fonts::FigFont& letters() {
  static const fonts::FigFont f = fig_fixture::font(2, {{' ', picture({"$", "$"})},
                                                        {'a', picture({"a  ", "aa "})},
                                                        {'b', picture({" b", "bb"})},
                                                        {'.', picture({"  ", " ."})},
                                                        {'x', picture({"x|", "x|"})},
                                                        {'y', picture({"|y", "|y"})},
                                                        {'/', picture({"x/", "x/"})},
                                                        {'\\', picture({"\\x", "\\x"})},
                                                        {'h', picture({"h$", "h$"})},
                                                        {'|', picture({"||", "||"})},
                                                        {'i', picture({"i", "i"})},
                                                        {'o', picture({"  ", "  "})}});
  return f;
}

// A bitmap font: ink '#', its word space blank.
const fonts::FigFont& pixels() {
  static const fonts::FigFont f = fig_fixture::font(2, {{' ', picture({"  ", "  "})},
                                                        {'P', picture({"## ", "#  "})},
                                                        {'Q', picture({"  #", " ##"})},
                                                        {'F', picture({"##", "##"})}});
  return f;
}

// Widths to break lines with: W five columns, i one, the space one hardblank.
const fonts::FigFont& widths() {
  static const fonts::FigFont f = fig_fixture::font(
      2, {{' ', picture({"$", "$"})}, {'W', picture({"WWWWW", "WWWWW"})}, {'i', picture({"i", "i"})}});
  return f;
}

enum class FontId { letters, pixels, widths };

const fonts::FigFont& font_of(FontId id) {
  switch (id) {
    case FontId::letters:
      return letters();
    case FontId::pixels:
      return pixels();
    case FontId::widths:
      break;
  }
  return widths();
}

constexpr LayoutMode kFull{Spacing::full_width, 0};
constexpr LayoutMode kFit{Spacing::fitting, 0};
constexpr LayoutMode kUniversal{Spacing::smushing, 0};
constexpr LayoutMode smush(int rules) {
  return LayoutMode{Spacing::smushing, rules};
}

struct SetCase {
  const char* name;
  FontId font;
  LayoutMode mode;
  std::string text;
  std::vector<Rows> banners;
  int width = 80;
  bool right_to_left = false;
  bool apart = false;
  bool whole_spaces = false;
};

void PrintTo(const SetCase& c, std::ostream* os) {
  *os << c.name;
}

class Typeset : public ::testing::TestWithParam<SetCase> {};

TEST_P(Typeset, GivesTheBanners) {
  const SetCase& c = GetParam();
  banner::Setting setting;
  setting.fitting = banner::Fitting{c.mode, c.right_to_left, c.apart, c.whole_spaces};
  setting.width = c.width;
  EXPECT_EQ(fig_fixture::banners(font_of(c.font), setting, c.text + "\n"), c.banners);
}

const Rows kW{"WWWWW", "WWWWW"};

INSTANTIATE_TEST_SUITE_P(
    Layout, Typeset,
    ::testing::Values(
        SetCase{"FullWidthSetsPicturesSideBySide", FontId::letters, kFull, "ab", {{"a   b", "aa bb"}}},
        SetCase{"FittingMovesALetterUntilOneRowTouches", FontId::letters, kFit, "ab", {{"a  b", "aabb"}}},
        SetCase{"FittingMovesTheFirstLetterToTheMargin", FontId::letters, kFit, ".", {{"", "."}}},
        SetCase{"FullWidthKeepsTheFirstLettersBlanks", FontId::letters, kFull, ".", {{"", " ."}}},
        SetCase{"SmushingJoinsByARuleOneColumnFurther",
                FontId::letters,
                smush(rule::equal),
                "xy",
                {{"x|y", "x|y"}}},
        SetCase{"SmushingWithoutAMatchingRuleFits",
                FontId::letters,
                smush(rule::underscore),
                "xy",
                {{"x||y", "x||y"}}},
        SetCase{"SmushingByBigX", FontId::letters, smush(rule::big_x), "/\\", {{"x|x", "x|x"}}},
        SetCase{
            "UniversalSmushingShowsTheLaterLetter", FontId::letters, kUniversal, "/\\", {{"x\\x", "x\\x"}}},
        SetCase{
            "UniversalSmushingLetsVisibleCoverBlanks", FontId::letters, kUniversal, "ab", {{"a b", "abb"}}},
        SetCase{
            "RightToLeftSetsEachLetterOnTheLeft", FontId::letters, kFull, "ab", {{" ba", "bbaa"}}, 80, true},
        SetCase{"RightToLeftSmushingShowsTheLaterOnTheLeft",
                FontId::letters,
                kUniversal,
                "ab",
                {{" b", "bba"}},
                80,
                true},
        SetCase{"HardblanksHoldLettersApartAndShowAsBlanks", FontId::letters, kFit, "h|", {{"h ||", "h ||"}}},
        SetCase{
            "HardblanksSmushOnlyByTheirRule", FontId::letters, smush(rule::equal), "h|", {{"h ||", "h ||"}}},
        SetCase{"UniversalSmushingCoversHardblanks", FontId::letters, kUniversal, "h|", {{"h||", "h||"}}},
        SetCase{"LettersUnderTwoColumnsAreOnlyFitted", FontId::letters, kUniversal, "ii", {{"ii", "ii"}}},
        SetCase{"ABlankPictureVanishesWhenFitted", FontId::letters, kFit, "aob", {{"a  b", "aabb"}}},
        SetCase{"AnEmptyLineIsABannerOfBlankRows", FontId::letters, kFit, "", {{"", ""}}},
        SetCase{"FittedInkMergesFreely", FontId::pixels, kFit, "PQ", {{"###", "###"}}},
        SetCase{"LettersApartKeepABlankColumnBetweenTheirInk",
                FontId::pixels,
                kFit,
                "PQ",
                {{"##  #", "#  ##"}},
                80,
                false,
                true},
        SetCase{"LettersApartPushTouchingLettersApart",
                FontId::pixels,
                kFit,
                "FF",
                {{"## ##", "## ##"}},
                80,
                false,
                true},
        SetCase{"LettersApartNeverSmush",
                FontId::pixels,
                kUniversal,
                "PQ",
                {{"##  #", "#  ##"}},
                80,
                false,
                true},
        SetCase{"ABlankSpaceVanishesWhenFitted", FontId::pixels, kFit, "F F", {{"####", "####"}}},
        SetCase{"WholeSpacesKeepTheirWidth",
                FontId::pixels,
                kFit,
                "F F",
                {{"##  ##", "##  ##"}},
                80,
                false,
                true,
                true},
        SetCase{"NothingMovesIntoAWholeSpace",
                FontId::pixels,
                kUniversal,
                "P Q",
                {{"##     #", "#     ##"}},
                80,
                false,
                false,
                true}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    LineBreaking, Typeset,
    ::testing::Values(
        SetCase{"ABannerFitsAtOneColumnLessThanTheWidth",
                FontId::widths,
                kFull,
                "W W",
                {{"WWWWW WWWWW", "WWWWW WWWWW"}},
                12},
        SetCase{"OneColumnMoreBreaksIt", FontId::widths, kFull, "W W", {kW, kW}, 11},
        SetCase{"ALineBreaksAtItsLastBlanks",
                FontId::widths,
                kFull,
                "W W W",
                {{"WWWWW WWWWW", "WWWWW WWWWW"}, kW},
                13},
        SetCase{"BlanksAtTheBreakAreDropped", FontId::widths, kFull, "W   W", {kW, kW}, 8},
        SetCase{"AWordWiderThanALineBreaksBeforeTheLetterThatDoesNotFit",
                FontId::widths,
                kFull,
                "iiiiiiiii",
                {{"iiii", "iiii"}, {"iiii", "iiii"}, {"i", "i"}},
                5},
        SetCase{"ALongWordAfterABlankStartsALineOfItsOwn",
                FontId::widths,
                kFull,
                "i WW",
                {{"i", "i"}, kW, kW},
                8},
        SetCase{"LeadingBlanksAreNoPlaceToBreak",
                FontId::widths,
                kFull,
                "  iiii",
                {{"  ii", "  ii"}, {"ii", "ii"}},
                5},
        SetCase{"ALetterWiderThanALineStandsWholeOnItsOwn",
                FontId::widths,
                kFull,
                "iWi",
                {{"i", "i"}, kW, {"i", "i"}},
                3},
        SetCase{"TheNarrowestWidthStillDrawsEveryLetter", FontId::widths, kFull, "WW", {kW, kW}, 2},
        SetCase{"BlanksWiderThanALineGiveOneBanner", FontId::widths, kFull, "      ", {{"", ""}}, 4},
        SetCase{"BlanksAfterABreakGiveNoMoreBanners", FontId::widths, kFull, "W    ", {kW}, 7},
        SetCase{"EveryLineOfTheTextIsABanner", FontId::widths, kFull, "W\n\nW", {kW, {"", ""}, kW}},
        SetCase{"RightToLeftBreaksTheSameWay",
                FontId::widths,
                kFull,
                "W i W",
                {{"i WWWWW", "i WWWWW"}, kW},
                9,
                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Typeset, ASmushedCellBelongsToTheLaterLetter) {
  banner::Setting setting;
  setting.fitting.mode = kUniversal;
  const auto canvases = fig_fixture::canvases(letters(), setting, "ab\n");
  ASSERT_EQ(canvases.size(), 1u);
  const banner::CanvasRow& row = canvases[0].rows[1];  // "abb": a's second column under b's first
  ASSERT_EQ(fig_fixture::row_text(row), "abb");
  EXPECT_EQ(row[0].letter, 0);
  EXPECT_EQ(row[1].letter, 1);
  EXPECT_EQ(row[2].letter, 1);
}

TEST(Typeset, BannersKeepTheirLettersBlankColumnsAndNoHardblank) {
  banner::Setting setting;
  setting.fitting.mode = kFit;
  const auto canvases = fig_fixture::canvases(letters(), setting, "h \n");
  ASSERT_EQ(canvases.size(), 1u);
  // h's hardblank and the space's: kept as columns, shown as blanks.
  EXPECT_EQ(canvases[0].width(), 3);
  for (const banner::CanvasRow& row : canvases[0].rows)
    for (const banner::Cell& cell : row) EXPECT_NE(cell.ch, fonts::kHardblank);
}

}  // namespace
