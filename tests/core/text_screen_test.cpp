// The text-mode printing rules, case by case.
#include "core/text_screen.hpp"

#include <gtest/gtest.h>

#include "core/cp437.hpp"
#include "core/failure.hpp"
#include "support/screen_check.hpp"

using core::TextScreen;
using testing_support::has_text;

namespace {

// Counts the failures a screen reports and keeps the latest code, so a test can tell one report
// from several.
struct Failures {
  int count = 0;
  int last = 0;
};

// Widens the starting window of rows 1 to 24 to rows 1 to 25 and puts the cursor at the top left.
// The handler keeps the bare pointer f, so the Failures object must outlive the returned screen.
TextScreen full_window(Failures* f = nullptr) {
  TextScreen s;
  if (f) s.on_failure = [f](int code) { ++f->count, f->last = code; };
  s.reset_text_window();
  return s;
}

TEST(TextScreen, PrintsOnRow25OutsideTheWindowWithoutScrolling) {
  Failures f;
  TextScreen s = full_window(&f);
  s.print_at(13, 1, "keep");
  ASSERT_TRUE(s.set_text_window(13, 14));
  // Row 25 is accepted although the window is 13 to 14, while row 15, also outside it, is refused
  // below.
  ASSERT_TRUE(s.move_cursor(25, 78));
  s.print_text("078");
  EXPECT_TRUE(has_text(s, 25, 78, "078"));
  EXPECT_TRUE(has_text(s, 13, 1, "keep"));
  // The three characters fill columns 78 to 80. The raw column stays one past the edge, because
  // the wrap waits for the next output.
  EXPECT_EQ(s.raw_cursor_column(), 81);
  EXPECT_FALSE(s.move_cursor(15, 1));
  EXPECT_EQ(f.count, 1);
  EXPECT_EQ(f.last, core::kIllegalFunctionCall);
  EXPECT_EQ(s.raw_cursor_row(), 25);  // unchanged by the failure
}

TEST(TextScreen, PrintLineOnWindowBottomScrollsOnlyTheWindow) {
  TextScreen s = full_window();
  s.print_at(1, 1, "above");
  s.print_at(2, 1, "lost");
  s.print_at(3, 1, "moves up");
  s.print_at(25, 1, "row 25");
  s.set_text_window(2, 4);
  s.move_cursor(4, 1);
  // The text lands on row 4 and the line end then scrolls rows 2 to 4 by one: row 3 replaces
  // "lost", "bottom" moves to row 3 and row 4 is left blank.
  s.print_line("bottom");
  EXPECT_TRUE(has_text(s, 1, 1, "above"));
  EXPECT_TRUE(has_text(s, 2, 1, "moves up"));
  EXPECT_TRUE(has_text(s, 3, 1, "bottom"));
  EXPECT_TRUE(has_text(s, 4, 1, std::string(80, ' ')));
  EXPECT_TRUE(has_text(s, 25, 1, "row 25"));
  EXPECT_EQ(s.cursor_row(), 4);
  EXPECT_EQ(s.cursor_column(), 1);
}

TEST(TextScreen, EightyCharactersLeaveAPendingWrap) {
  TextScreen s = full_window();
  s.move_cursor(5, 1);
  s.print_text(std::string(80, 'x'));
  // The raw row stays 5 while the wrap is pending, but cursor_row and cursor_column already answer
  // with row 6, column 1, where the next character will go.
  EXPECT_EQ(s.raw_cursor_row(), 5);
  EXPECT_EQ(s.cursor_column(), 1);
  EXPECT_EQ(s.cursor_row(), 6);
  s.print_text("y");
  EXPECT_TRUE(has_text(s, 6, 1, "y"));
}

TEST(TextScreen, PendingWrapOnBottomRowReportsThatRow) {
  TextScreen s = full_window();
  s.move_cursor(25, 1);
  s.print_text(std::string(80, 'x'));  // fills row 25, scrolls nothing
  EXPECT_TRUE(has_text(s, 25, 80, "x"));
  // The next row would be 26, so the reported row is held at the window's bottom, here 25.
  EXPECT_EQ(s.cursor_row(), 25);
  s.set_text_window(2, 7);
  s.move_cursor(25, 80);
  s.print_text("z");
  // With the window at 2 to 7, a wrap pending on row 25 is reported as row 7, the window's bottom
  // and not the row printed on.
  EXPECT_EQ(s.cursor_row(), 7);
}

// The text starts from row 3 at the given column; the wanted row and column are where its first
// character must land.
struct FitCase {
  int column;
  int length;
  int want_row;
  int want_column;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << "column " << c.column << " length " << c.length << " to " << c.want_row << "," << c.want_column;
}

class FitRule : public ::testing::TestWithParam<FitCase> {};

// Text that would pass column 80 starts on the next row instead of being split: three characters
// at 79 would need column 81, so they go to row 4. Text already at column 1 stays there even when
// longer than a row, as 100 characters do.
TEST_P(FitRule, LongTextStartsOnTheNextRow) {
  const FitCase c = GetParam();
  TextScreen s = full_window();
  s.move_cursor(3, c.column);
  s.print_text(std::string(c.length, 'a'));
  EXPECT_EQ(s.cell(c.want_row, c.want_column).code, 'a');
  // A blank to the left shows that the text begins here and not earlier. Column 1 has no such
  // neighbour to look at.
  if (c.want_column > 1) {
    EXPECT_EQ(s.cell(c.want_row, c.want_column - 1).code, ' ');
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FitRule,
                         ::testing::Values(FitCase{78, 3, 3, 78}, FitCase{79, 3, 4, 1}, FitCase{80, 2, 4, 1},
                                           FitCase{80, 1, 3, 80}, FitCase{1, 100, 3, 1}));

TEST(TextScreen, EmptyTextNeverMoves) {
  TextScreen s = full_window();
  s.move_cursor(3, 80);
  s.print_text("");
  EXPECT_EQ(s.raw_cursor_row(), 3);
  EXPECT_EQ(s.raw_cursor_column(), 80);
}

// Foregrounds from 16 up blink in the colour 16 lower, so 28 shows as blinking 12. Backgrounds
// from 8 up lose 8, so 10 shows as 2 and 15 as 7.
struct ColourCase {
  int fg, bg;
  int shown_fg, shown_bg;
  bool blink;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << c.fg << " on " << c.bg << " shown " << c.shown_fg << " on " << c.shown_bg
      << (c.blink ? " blinking" : "");
}

class Colours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(Colours, ShownAsThePaletteRuleSays) {
  const ColourCase c = GetParam();
  TextScreen s = full_window();
  ASSERT_TRUE(s.set_colour(c.fg, c.bg));
  s.print_at(1, 1, "A");
  EXPECT_EQ(s.cell(1, 1).fg, c.shown_fg);
  EXPECT_EQ(s.cell(1, 1).bg, c.shown_bg);
  EXPECT_EQ(s.cell(1, 1).blink, c.blink);
}

INSTANTIATE_TEST_SUITE_P(Cases, Colours,
                         ::testing::Values(ColourCase{15, 10, 15, 2, false}, ColourCase{28, 1, 12, 1, true},
                                           ColourCase{31, 0, 15, 0, true}, ColourCase{0, 15, 0, 7, false}));

// Valid colours are set first, so that a refused call which changed part of the state would show
// in the checks at the end.
TEST(TextScreen, BadArgumentsFailWithCode5AndChangeNothing) {
  Failures f;
  TextScreen s = full_window(&f);
  s.set_colour(3, 4, 5);
  EXPECT_FALSE(s.set_colour(32));
  EXPECT_FALSE(s.set_colour(1, 16));
  EXPECT_FALSE(s.set_colour(1, 1, 16));
  // Omitting every argument is refused, although a single omitted one keeps its value when another
  // is given.
  EXPECT_FALSE(s.set_colour(std::nullopt));
  EXPECT_FALSE(s.set_text_window(0, 5));
  EXPECT_FALSE(s.set_text_window(6, 5));
  EXPECT_FALSE(s.set_text_window(1, 26));
  EXPECT_FALSE(s.move_cursor(0, 1));
  EXPECT_FALSE(s.move_cursor(1, 81));
  EXPECT_FALSE(s.move_cursor(1, 0));
  // Ten refused calls must give exactly ten reports, so none is silent and none reports twice.
  EXPECT_EQ(f.count, 10);
  EXPECT_EQ(s.foreground(), 3);
  EXPECT_EQ(s.background(), 4);
  EXPECT_EQ(s.border(), 5);
  EXPECT_EQ(s.window_top(), 1);
  EXPECT_EQ(s.window_bottom(), 25);
}

TEST(TextScreen, OmittedArgumentsKeepTheirValue) {
  TextScreen s = full_window();
  s.set_colour(14, 2);
  s.set_colour(std::nullopt, 5);
  EXPECT_EQ(s.foreground(), 14);
  EXPECT_EQ(s.background(), 5);
  s.move_cursor(7, 9);
  s.move_cursor(std::nullopt, 3);
  EXPECT_EQ(s.cursor_row(), 7);
  EXPECT_EQ(s.cursor_column(), 3);
}

TEST(TextScreen, ClearErasesTheWindowAndRow25Only) {
  TextScreen s = full_window();
  for (int r = 1; r <= 25; ++r) s.print_at(r, 1, "x");
  s.set_text_window(2, 7);
  s.set_colour(15, 1);
  s.clear_screen();
  EXPECT_TRUE(has_text(s, 1, 1, "x"));
  for (int r = 2; r <= 7; ++r) EXPECT_TRUE(has_text(s, r, 1, " ", 15, 1));
  EXPECT_TRUE(has_text(s, 8, 1, "x"));
  EXPECT_TRUE(has_text(s, 24, 1, "x"));
  // Row 25 lies outside the window of 2 to 7 but is erased with it, in the current colours; row 24
  // is left alone.
  EXPECT_TRUE(has_text(s, 25, 1, std::string(80, ' '), 15, 1));
  EXPECT_EQ(s.cursor_row(), 2);
  EXPECT_EQ(s.cursor_column(), 1);
}

// Both setting and resetting the window send the cursor to column 1 of the window's first row,
// wherever it stood.
TEST(TextScreen, WindowChangesMoveTheCursor) {
  TextScreen s = full_window();
  s.move_cursor(5, 5);
  s.set_text_window(9, 25);
  EXPECT_EQ(s.cursor_row(), 9);
  EXPECT_EQ(s.cursor_column(), 1);
  s.move_cursor(12, 40);
  s.reset_text_window();
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_column(), 1);
}

TEST(TextScreen, StartsWithWindow1To24) {
  TextScreen s;
  EXPECT_EQ(s.window_top(), 1);
  EXPECT_EQ(s.window_bottom(), 24);
  EXPECT_FALSE(s.cursor_visible());
}

TEST(TextScreen, PrintZonedPadsToTheNextZoneOrEndsTheLine) {
  TextScreen s = full_window();
  s.move_cursor(3, 1);
  // The row is filled with marks first, so the padding shows up as blanks written over them and
  // not as a mere cursor move.
  s.print_text(std::string(56, '#'));
  s.move_cursor(3, 5);
  s.print_zoned(std::string(43, 'z'));  // ends at column 48, pad 9
  EXPECT_EQ(s.cursor_row(), 3);
  EXPECT_EQ(s.cursor_column(), 57);
  EXPECT_TRUE(has_text(s, 3, 48, std::string(9, ' ')));
  s.move_cursor(4, 60);
  // Zones are 14 columns wide, and 23 is the pad of 9 plus one full zone. The zone at column 71
  // would have only 10 columns, so the line ends instead.
  s.print_zoned("ab");  // column 62, pad 9, 19 left < 23: line ends
  EXPECT_EQ(s.cursor_row(), 5);
  EXPECT_EQ(s.cursor_column(), 1);
}

struct TabCase {
  int start_column;
  int n;
  int want_row_delta;
  int want_column;
};

void PrintTo(const TabCase& c, std::ostream* os) {
  *os << "column " << c.start_column << " tab " << c.n << " to row +" << c.want_row_delta << " column "
      << c.want_column;
}

class TabToColumn : public ::testing::TestWithParam<TabCase> {};

// A target left of the cursor is reached on the next row: from column 10, tab 5 goes one row down.
// Targets above 80 wrap round, so 81 means column 1 and 83 column 3, and 0 counts as 1.
TEST_P(TabToColumn, MovesByPrintingBlanks) {
  const TabCase c = GetParam();
  TextScreen s = full_window();
  s.move_cursor(3, c.start_column);
  s.tab_to_column(c.n);
  EXPECT_EQ(s.cursor_row(), 3 + c.want_row_delta);
  EXPECT_EQ(s.cursor_column(), c.want_column);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabToColumn,
                         ::testing::Values(TabCase{1, 0, 0, 1}, TabCase{1, 1, 0, 1}, TabCase{5, 10, 0, 10},
                                           TabCase{10, 5, 1, 5}, TabCase{1, 81, 0, 1}, TabCase{4, 83, 1, 3}));

TEST(TextScreen, TabAfterPendingWrapEndsTheLine) {
  TextScreen s = full_window();
  s.move_cursor(3, 1);
  s.print_text(std::string(80, 'r'));
  // The full row leaves the cursor past column 80, beyond the target of 4, so the tab moves to row
  // 4 before it prints its blanks.
  s.tab_to_column(4);
  EXPECT_EQ(s.cursor_row(), 4);
  EXPECT_EQ(s.cursor_column(), 4);
}

TEST(TextScreen, TextScrollsTheWindowWhenItNeedsTheNextRow) {
  TextScreen s = full_window();
  s.set_text_window(2, 3);
  s.move_cursor(3, 79);
  s.print_text("ab");  // fits: columns 79..80
  EXPECT_TRUE(has_text(s, 3, 79, "ab"));
  // The row is full and is also the window's bottom, so "ab" moves up to row 2 and "c" starts the
  // emptied row 3.
  s.print_text("c");  // needs the next row: the window scrolls
  EXPECT_TRUE(has_text(s, 2, 79, "ab"));
  EXPECT_TRUE(has_text(s, 3, 1, "c "));
}

TEST(Cp437, GlyphsAndReverseMap) {
  EXPECT_EQ(core::cp437_to_unicode(1), U'☺');
  EXPECT_EQ(core::cp437_to_unicode(127), U'⌂');
  EXPECT_EQ(core::cp437_to_unicode(219), U'█');
  EXPECT_EQ(core::cp437("£¥ÄÅÉÆÖÜ☺⌂"), "\x9C\x9D\x8E\x8F\x90\x92\x99\x9A\x01\x7F");
  EXPECT_EQ(core::cp437("═║╔╗╚╝▀▄█·∙☼►◄↓"), "\xCD\xBA\xC9\xBB\xC8\xBC\xDF\xDC\xDB\xFA\xF9\x0F\x10\x11\x19");
  EXPECT_EQ(core::cp437("€"), "?");
  // Each code from 1 to 255 must survive the trip to UTF-8 and back, which also shows that no two
  // of them share a glyph. Code 0 is left out.
  for (int c = 1; c < 256; ++c) {
    std::string one(1, static_cast<char>(c));
    EXPECT_EQ(core::cp437(core::cp437_to_utf8(one)), one) << c;
  }
}

}  // namespace
