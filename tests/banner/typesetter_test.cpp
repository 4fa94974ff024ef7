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
  // Built at the first call and kept until the program ends, so the returned reference stays good.
  // 'a' leaves 2 and 1 blanks on its right and 'b' has 1 and 0 on its left, so the rows of "ab"
  // have gaps of 3 and 1: fitting can move 'b' by 1, the smaller. 'o' is made of plain blanks and
  // can vanish, unlike the space, which is a hardblank.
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

// A bitmap font: ink '#', its word space in hardblanks, as a DAT font is set.
const fonts::FigFont& pixels() {
  // 'P' and 'Q' slope along each other: the gaps in "PQ" are 1 + 2 and 2 + 1, so both rows close
  // by 3 columns and the ink meets as ###. 'F' has no blanks at its edges, which shows what
  // happens to letters that touch from the start.
  static const fonts::FigFont f = fig_fixture::font(2, {{' ', picture({"$$", "$$"})},
                                                        {'o', picture({"  ", "  "})},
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

// The tables name a font by its id instead of holding it, so a font is built only when a case asks
// font_of for it.
enum class FontId { letters, pixels, widths };

const fonts::FigFont& font_of(FontId id) {
  switch (id) {
    case FontId::letters:
      return letters();
    case FontId::pixels:
      return pixels();
    case FontId::widths:
      // Leaves the switch for the return below, which gives every path a value. Without a default
      // label, a compiler that checks switches over enums can report an enumerator that has no
      // case.
      break;
  }
  return widths();
}

constexpr LayoutMode kFull{Spacing::full_width, 0};
constexpr LayoutMode kFit{Spacing::fitting, 0};
// With smushing, a rule set of 0 means universal smushing, where the later letter shows. The 0 in
// the two modes above names no rules at all.
constexpr LayoutMode kUniversal{Spacing::smushing, 0};
constexpr LayoutMode smush(int rules) {
  return LayoutMode{Spacing::smushing, rules};
}

// How a case is set: the mode, the width, the direction and the DAT font rules.
struct How {
  // The only field without a default, so a case can be as short as {kFull}. The others follow in
  // the order the tables fill them by position.
  LayoutMode mode;
  // A banner may take one column less than this: at 12 a line of 11 columns stays whole, at 11 it
  // is broken.
  int width = 80;
  bool right_to_left = false;
  // Keeps a blank column between the ink of neighbours, even where they would touch at full width:
  // "FF" becomes "## ##" instead of "####".
  bool apart = false;
  // Lets letters fit up to the space's hardblanks but not smush into them. In "F F" both blank
  // columns stay, where universal smushing without this gives "####".
  bool whole_spaces = false;
  // Columns added after fitting or smushing has placed a letter. "ab" fits to a bottom row of
  // "aabb", and a spacing of 2 makes it "aa  bb".
  int letter_spacing = 0;
};

struct SetCase {
  const char* name;
  FontId font;
  How how;
  std::string text;
  // One entry for each banner expected, in order, so {kW, kW} is a line broken in two while {{"a
  // b", "aa bb"}} is one banner of two rows. Rows are written without trailing blanks: the blank
  // top row of '.' is "".
  std::vector<Rows> banners;
};

void PrintTo(const SetCase& c, std::ostream* os) {
  *os << c.name;
}

class Typeset : public ::testing::TestWithParam<SetCase> {};

// Carries a case's How into a Setting, sets the text in the chosen font and compares all the
// banners at once, so a missing or extra banner fails as well as a wrong row.
TEST_P(Typeset, GivesTheBanners) {
  const SetCase& c = GetParam();
  banner::Setting setting;
  // Filled by position, so these five values must stay in the order of Fitting's members; three of
  // them are bools, and swapping two would still compile.
  setting.fitting =
      banner::Fitting{c.how.mode, c.how.right_to_left, c.how.apart, c.how.whole_spaces, c.how.letter_spacing};
  setting.width = c.how.width;
  // The added newline ends the last line, and turns an empty text into one empty line, which is
  // expected to give a banner of blank rows.
  EXPECT_EQ(fig_fixture::banners(font_of(c.font), setting, c.text + "\n"), c.banners);
}

const Rows kW{"WWWWW", "WWWWW"};
const How kRtl{kFull, 80, true};
const How kApart{kFit, 80, false, true};
const How kWhole{kFit, 80, false, false, true};

// Full width keeps the sums plain, since each picture takes all its columns: "W W" is 5 + 1 + 5 =
// 11.
How wide(int width) {
  return How{kFull, width};
}

// Many cases set the same text in several modes, so that one difference shows. "ab" has a bottom
// row of "aa bb" at full width, "aabb" when fitted and "abb" when smushed universally, each one
// column shorter than the last.
INSTANTIATE_TEST_SUITE_P(
    Layout, Typeset,
    ::testing::Values(
        SetCase{"FullWidthSetsPicturesSideBySide", FontId::letters, {kFull}, "ab", {{"a   b", "aa bb"}}},
        SetCase{"FittingMovesALetterUntilOneRowTouches", FontId::letters, {kFit}, "ab", {{"a  b", "aabb"}}},
        SetCase{"FittingMovesTheFirstLetterToTheMargin", FontId::letters, {kFit}, ".", {{"", "."}}},
        SetCase{"FullWidthKeepsTheFirstLettersBlanks", FontId::letters, {kFull}, ".", {{"", " ."}}},
        SetCase{"SmushingJoinsByARuleOneColumnFurther",
                FontId::letters,
                {smush(rule::equal)},
                "xy",
                {{"x|y", "x|y"}}},
        SetCase{"SmushingWithoutAMatchingRuleFits",
                FontId::letters,
                {smush(rule::underscore)},
                "xy",
                {{"x||y", "x||y"}}},
        SetCase{"SmushingByBigX", FontId::letters, {smush(rule::big_x)}, "/\\", {{"x|x", "x|x"}}},
        SetCase{
            "UniversalSmushingShowsTheLaterLetter", FontId::letters, {kUniversal}, "/\\", {{"x\\x", "x\\x"}}},
        SetCase{
            "UniversalSmushingLetsVisibleCoverBlanks", FontId::letters, {kUniversal}, "ab", {{"a b", "abb"}}},
        SetCase{"RightToLeftSetsEachLetterOnTheLeft", FontId::letters, kRtl, "ab", {{" ba", "bbaa"}}},
        SetCase{"RightToLeftSmushingShowsTheLaterOnTheLeft",
                FontId::letters,
                {kUniversal, 80, true},
                "ab",
                {{" b", "bba"}}},
        SetCase{
            "HardblanksHoldLettersApartAndShowAsBlanks", FontId::letters, {kFit}, "h|", {{"h ||", "h ||"}}},
        SetCase{"HardblanksSmushOnlyByTheirRule",
                FontId::letters,
                {smush(rule::equal)},
                "h|",
                {{"h ||", "h ||"}}},
        SetCase{"UniversalSmushingCoversHardblanks", FontId::letters, {kUniversal}, "h|", {{"h||", "h||"}}},
        SetCase{"LettersUnderTwoColumnsAreOnlyFitted", FontId::letters, {kUniversal}, "ii", {{"ii", "ii"}}},
        SetCase{"ABlankPictureVanishesWhenFitted", FontId::letters, {kFit}, "aob", {{"a  b", "aabb"}}},
        SetCase{"AnEmptyLineIsABannerOfBlankRows", FontId::letters, {kFit}, "", {{"", ""}}},
        SetCase{"FittedInkMergesFreely", FontId::pixels, {kFit}, "PQ", {{"###", "###"}}},
        SetCase{"LettersApartKeepABlankColumnBetweenTheirInk",
                FontId::pixels,
                kApart,
                "PQ",
                {{"##  #", "#  ##"}}},
        SetCase{"LettersApartPushTouchingLettersApart", FontId::pixels, kApart, "FF", {{"## ##", "## ##"}}},
        SetCase{"LettersApartNeverSmush",
                FontId::pixels,
                {kUniversal, 80, false, true},
                "PQ",
                {{"##  #", "#  ##"}}},
        SetCase{"ABlankPictureBetweenLettersVanishes", FontId::pixels, {kFit}, "FoF", {{"####", "####"}}},
        SetCase{"LettersFitUpToAWholeSpace", FontId::pixels, kWhole, "P Q", {{"##   #", "#   ##"}}},
        SetCase{"NothingSmushesIntoAWholeSpace",
                FontId::pixels,
                {kUniversal, 80, false, false, true},
                "P Q",
                {{"##   #", "#   ##"}}},
        SetCase{"AWholeSpaceIsNoInkToKeepApartFrom",
                FontId::pixels,
                {kFit, 80, false, true, true},
                "F F",
                {{"##  ##", "##  ##"}}},
        SetCase{"WithoutWholeSpacesTheSpaceIsSmushedOver",
                FontId::pixels,
                {kUniversal},
                "F F",
                {{"####", "####"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// At width 13 a banner has 12 columns. "W W W" needs 17, so it breaks at the last blank that
// leaves a fitting line, "W W" of 11, and that blank is dropped. A word with no such blank breaks
// between letters: nine 'i' at width 5 give 4, 4 and 1. A letter too wide for the line still
// stands whole.
INSTANTIATE_TEST_SUITE_P(
    LineBreaking, Typeset,
    ::testing::Values(
        SetCase{"ABannerFitsAtOneColumnLessThanTheWidth",
                FontId::widths,
                wide(12),
                "W W",
                {{"WWWWW WWWWW", "WWWWW WWWWW"}}},
        SetCase{"OneColumnMoreBreaksIt", FontId::widths, wide(11), "W W", {kW, kW}},
        SetCase{"ALineBreaksAtItsLastBlanks",
                FontId::widths,
                wide(13),
                "W W W",
                {{"WWWWW WWWWW", "WWWWW WWWWW"}, kW}},
        SetCase{"BlanksAtTheBreakAreDropped", FontId::widths, wide(8), "W   W", {kW, kW}},
        SetCase{"AWordWiderThanALineBreaksBeforeTheLetterThatDoesNotFit",
                FontId::widths,
                wide(5),
                "iiiiiiiii",
                {{"iiii", "iiii"}, {"iiii", "iiii"}, {"i", "i"}}},
        SetCase{
            "ALongWordAfterABlankStartsALineOfItsOwn", FontId::widths, wide(8), "i WW", {{"i", "i"}, kW, kW}},
        SetCase{"LeadingBlanksAreNoPlaceToBreak",
                FontId::widths,
                wide(5),
                "  iiii",
                {{"  ii", "  ii"}, {"ii", "ii"}}},
        SetCase{"ALetterWiderThanALineStandsWholeOnItsOwn",
                FontId::widths,
                wide(3),
                "iWi",
                {{"i", "i"}, kW, {"i", "i"}}},
        SetCase{"TheNarrowestWidthStillDrawsEveryLetter", FontId::widths, wide(2), "WW", {kW, kW}},
        SetCase{"BlanksWiderThanALineGiveOneBanner", FontId::widths, wide(4), "      ", {{"", ""}}},
        SetCase{"BlanksAfterABreakGiveNoMoreBanners", FontId::widths, wide(7), "W    ", {kW}},
        SetCase{"EveryLineOfTheTextIsABanner", FontId::widths, wide(80), "W\n\nW", {kW, {"", ""}, kW}},
        SetCase{"RightToLeftBreaksTheSameWay",
                FontId::widths,
                {kFull, 9, true},
                "W i W",
                {{"i WWWWW", "i WWWWW"}, kW}}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes the spacing second, though How keeps it last, and leaves apart and whole_spaces off so
// that the spacing alone moves the letters.
How spaced(LayoutMode mode, int spacing, int width = 80, bool right_to_left = false) {
  return How{mode, width, right_to_left, false, false, spacing};
}

// Blank columns between letters, counted by hand from where the layout alone puts them.
INSTANTIATE_TEST_SUITE_P(
    LetterSpacing, Typeset,
    ::testing::Values(
        SetCase{"FullWidthGetsTheColumnsBetweenPictures",
                FontId::letters,
                spaced(kFull, 1),
                "ab",
                {{"a    b", "aa  bb"}}},
        SetCase{"FittingFitsFirstThenSpaces", FontId::letters, spaced(kFit, 2), "ab", {{"a    b", "aa  bb"}}},
        SetCase{"ASmushedPairIsMovedApartFromItsSmush",
                FontId::letters,
                spaced(smush(rule::equal), 1),
                "xy",
                {{"x||y", "x||y"}}},
        SetCase{"AWordSpaceIsALetterToo",
                FontId::widths,
                spaced(kFull, 1),
                "W W",
                {{"WWWWW   WWWWW", "WWWWW   WWWWW"}}},
        SetCase{"TheFirstLetterStaysAtTheMargin", FontId::letters, spaced(kFit, 3), ".", {{"", "."}}},
        SetCase{"RightToLeftSpacesToTheLeft",
                FontId::letters,
                spaced(kFull, 1, 80, true),
                "ab",
                {{" b a", "bb aa"}}},
        SetCase{"TheSpacingCountsInTheWidth", FontId::widths, spaced(kFull, 1, 12), "W W", {kW, kW}},
        SetCase{"ABrokenLineStartsAtTheMargin",
                FontId::widths,
                spaced(kFull, 2, 9),
                "iiiii",
                {{"i  i  i", "i  i  i"}, {"i  i", "i  i"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Typeset, ASmushedCellBelongsToTheLaterLetter) {
  banner::Setting setting;
  setting.fitting.mode = kUniversal;
  // Asks for canvases, not text, because only their cells tell which letter they came from.
  const auto canvases = fig_fixture::canvases(letters(), setting, "ab\n");
  ASSERT_EQ(canvases.size(), 1u);
  const banner::CanvasRow& row = canvases[0].rows[1];  // "abb": a's second column under b's first
  // Has to hold before the cells are indexed: a shorter row would be read past its end.
  ASSERT_EQ(fig_fixture::row_text(row), "abb");
  EXPECT_EQ(row[0].letter, 0);
  // The shared column. Letters count from 0 along the line, so 'a' is 0 and 'b' is 1; the cell
  // shows 'b' and must also carry its number.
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

// A tall font of more letters than the line keeps measured at once: a letter
// measured again after the others sets as it did the first time.
TEST(Typeset, ALetterSetsAlikeOnceManyOthersWereMeasured) {
  fonts::FigFont tall;
  tall.height = 1000;
  std::string all;
  for (char c = '0'; c <= 'z'; ++c) {
    fonts::FigGlyph glyph;
    for (int r = 0; r < tall.height; ++r) {
      // Indents every other row by one blank, and letters with odd and even codes on opposite
      // rows: 'a' (97) on the even rows, 'b' (98) on the odd ones. Neighbours thus have edges that
      // differ from row to row, and a wrong measurement can show.
      std::u32string row((r + c) % 2, U' ');
      glyph.add_row(row + static_cast<char32_t>(c) + U"  ");
    }
    tall.set_glyph(static_cast<unsigned char>(c), glyph);
    all += c;
  }
  for (const LayoutMode mode : {kFit, kUniversal}) {
    banner::Setting setting;
    setting.fitting.mode = mode;
    // The same "ab" is set first and last, with all 75 letters from '0' to 'z' between them, so
    // its letters are needed again after many others.
    const auto banners = fig_fixture::banners(tall, setting, "ab\n" + all + "\nab\n");
    // A lower bound, since the long middle line may itself be broken into several banners.
    ASSERT_GE(banners.size(), 3u);
    EXPECT_EQ(banners.back(), banners.front());
    // Equal banners alone would also pass if the mode had no effect. Differing from the default
    // Setting shows that the letters were really moved together.
    EXPECT_NE(banners.front(), fig_fixture::banners(tall, banner::Setting{}, "ab\n").front())
        << "fitted as at full width";
  }
}

}  // namespace
