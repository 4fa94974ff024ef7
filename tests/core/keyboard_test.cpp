// The keyboard on the scripted terminal: key reads, function-key texts, the
// line input and its echo, the PC timer clock and the sounds.
#include "core/keyboard.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/cp437.hpp"
#include "core/failure.hpp"
#include "core/scripted_terminal.hpp"
#include "core/text_screen.hpp"
#include "support/screen_check.hpp"

namespace {

using core::extended_key;
using testing_support::has_text;
namespace scan = core::scan;

constexpr double kStep = 65536.0 / 1193182.0;  // one step of the PC timer

// The declaration order matters: the keyboard is built from the terminal and the screen, so both
// must exist before it. The framework builds a new fixture for each test, so no queued key, beep
// count or failure carries over.
struct KeyboardTest : testing::Test {
  core::ScriptedTerminal terminal;
  core::TextScreen screen;
  core::Keyboard keyboard{terminal, screen};
  std::vector<int> failures;
  KeyboardTest() {
    // Failure codes are collected rather than thrown, so a test can check both the code and that
    // the call returned.
    screen.on_failure = [this](int code) { failures.push_back(code); };
  }
};

TEST_F(KeyboardTest, ReadKeyNeverWaitsAndGivesPcKeyTexts) {
  const double before = terminal.now();
  EXPECT_EQ(keyboard.read_key(), "");
  // An exact comparison is right here: an empty read must leave the scripted clock untouched, not
  // merely advance it a little.
  EXPECT_EQ(terminal.now(), before);

  terminal.press(extended_key(scan::up));
  terminal.type("a");
  const std::string up = keyboard.read_key();
  // The length is asserted before the characters are read by index. An extended key is two
  // characters, a zero and then the scan code, 72 for the up arrow.
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0], '\0');
  EXPECT_EQ(up[1], char(72));
  EXPECT_EQ(keyboard.read_key(), "a");
  EXPECT_EQ(keyboard.read_key(), "");
}

// A paste goes only into a line being typed, and never ends it; every other
// read passes over it.
TEST_F(KeyboardTest, PastesAreTypedIntoLinesAndIgnoredElsewhere) {
  terminal.press(core::Paste{"S", false});
  terminal.type("q");
  // The very first read gives the q. A skipped paste must not show up as an empty text, which
  // would mean that no key is waiting.
  EXPECT_EQ(keyboard.read_key(), "q");
  terminal.press(core::Paste{"HELLO", true});
  terminal.type("x");
  keyboard.wait_for_key();
  EXPECT_EQ(keyboard.next_key(), "x");

  terminal.type("ab");
  terminal.press(core::Paste{"CD", false});
  terminal.press(core::Paste{"EF", true});
  terminal.type("\r");
  EXPECT_EQ(keyboard.read_line(""), "abCDEF");
  // Three pastes were queued and two of them report lost text, but the one passed over outside a
  // line makes no sound. The single beep belongs to "EF".
  EXPECT_EQ(terminal.beeps(), 1);
}

TEST_F(KeyboardTest, ReadKeyPresentsTheScreenFirst) {
  screen.print_at(3, 5, "DRAWN");
  const int before = terminal.presents();
  keyboard.read_key();
  // Exactly one present is expected although no key is waiting, so a program that only polls the
  // keyboard still gets its drawing shown.
  EXPECT_EQ(terminal.presents(), before + 1);
  EXPECT_TRUE(has_text(terminal.shown(), 3, 5, "DRAWN"));
}

TEST_F(KeyboardTest, FunctionKeysDeliverTheirTexts) {
  keyboard.set_function_key_text(3, core::cp437("Ä"));
  keyboard.set_function_key_text(5, "AB");
  keyboard.set_function_key_text(6, "0123456789ABCDEFGH");  // cut to 15
  // The scan codes of these keys are consecutive from f1 while the text numbers start at 1, so key
  // 3 is f1 + 2.
  terminal.press(extended_key(scan::f1 + 2));
  terminal.press(extended_key(scan::f1 + 4));
  terminal.type("x");
  terminal.press(extended_key(scan::f1));  // no text: the key itself
  terminal.press(extended_key(scan::f1 + 5));

  EXPECT_EQ(keyboard.read_key(), std::string(1, char(142)));
  // A text is handed out one character per read, and what is left of it comes before keys pressed
  // later: A, B, then x.
  EXPECT_EQ(keyboard.read_key(), "A");
  EXPECT_EQ(keyboard.read_key(), "B");
  EXPECT_EQ(keyboard.read_key(), "x");
  EXPECT_EQ(keyboard.read_key(), extended_key(scan::f1));
  std::string typed;
  // The loop stops at the empty text that means nothing is waiting. Of the 18 characters set for
  // key 6, the first 15 arrive.
  for (std::string k = keyboard.read_key(); !k.empty(); k = keyboard.read_key()) typed += k;
  EXPECT_EQ(typed, "0123456789ABCDE");
}

TEST_F(KeyboardTest, WaitForKeyLeavesTheKeyForTheNextRead) {
  keyboard.set_function_key_text(2, "PQ");
  // The pause is queued ahead of the keys, so the wait can only end after the scripted clock has
  // moved on by 3 seconds.
  terminal.pause(3.0);
  terminal.press(extended_key(scan::f1 + 1));
  terminal.type("z");
  const double before = terminal.now();
  keyboard.wait_for_key();
  EXPECT_GE(terminal.now() - before, 3.0);
  // The wait already met the function key, yet it must not use up any of its text: both P and Q
  // are still to be read, and z after them.
  EXPECT_EQ(keyboard.read_key(), "P");
  EXPECT_EQ(keyboard.read_key(), "Q");
  keyboard.wait_for_key();
  EXPECT_EQ(keyboard.next_key(), "z");
}

TEST_F(KeyboardTest, ReadLineReturnsTheLineExactlyAsTyped) {
  screen.move_cursor(5, 1);
  terminal.type("  a,b  \r");
  EXPECT_EQ(keyboard.read_line(""), "  a,b  ");
  EXPECT_TRUE(has_text(screen, 5, 1, "  a,b  "));
  EXPECT_EQ(screen.cursor_row(), 6);
  EXPECT_EQ(screen.cursor_column(), 1);
  // Once the line has ended the cursor is hidden again in the screen itself. What the terminal
  // showed during the wait is a separate copy, checked in the next test.
  EXPECT_FALSE(screen.cursor_visible());
}

TEST_F(KeyboardTest, ReadLinePrintsThePromptAndEchoesEdits) {
  screen.move_cursor(10, 3);
  keyboard.set_function_key_text(9, core::cp437("£"));
  // Home and Del turn 12345 into 2345 with the cursor on the 2. The function key's text then
  // overwrites that 2, which gives £345.
  terminal.type("12345");
  terminal.press(extended_key(scan::home));
  terminal.press(extended_key(scan::del));
  terminal.press(extended_key(scan::f1 + 8));
  terminal.press(extended_key(scan::up));  // refused
  terminal.type("\r");
  EXPECT_EQ(keyboard.read_line("FILE NO. "), core::cp437("£345"));
  // The blank at the end of the expected text is part of the check: the line shrank from five
  // characters to four, so the cell that held the 5 must be cleared.
  EXPECT_TRUE(has_text(screen, 10, 3, "FILE NO. £345 "));
  EXPECT_EQ(terminal.beeps(), 1);
  // The cursor was shown while waiting for the keys.
  EXPECT_TRUE(terminal.shown().cursor_visible());
}

TEST_F(KeyboardTest, ReadLineShowsTheInsertShapeWhileInsertModeIsOn) {
  terminal.type("a");
  terminal.press(extended_key(scan::ins));
  terminal.type("\r");
  keyboard.read_line("");
  // The terminal keeps the screen as last presented, which was during the wait for Enter, so the
  // insert shape is still there after the line has ended.
  EXPECT_EQ(terminal.shown().cursor_shape(), core::CursorShape::insert);

  terminal.type("a\r");
  // The second line starts in overwrite mode, so insert mode does not last from one line to the
  // next.
  keyboard.read_line("");
  EXPECT_EQ(terminal.shown().cursor_shape(), core::CursorShape::overwrite);
}

TEST_F(KeyboardTest, PromptWrapsWithoutMovingAsAWhole) {
  // Columns 76 to 80 hold five characters, so the prompt is split after "FILE " and the rest
  // continues in column 1 of the next row.
  screen.move_cursor(4, 76);
  terminal.type("7\r");
  keyboard.read_line("FILE NO. ");
  EXPECT_TRUE(has_text(screen, 4, 76, "FILE "));
  EXPECT_TRUE(has_text(screen, 5, 1, "NO. 7"));
}

TEST_F(KeyboardTest, EnterOnEmptyInputMovesToTheNextRow) {
  screen.move_cursor(7, 20);
  terminal.type("\r");
  EXPECT_EQ(keyboard.read_line(""), "");
  EXPECT_EQ(screen.cursor_row(), 8);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST_F(KeyboardTest, EnterGoesOnFromTheCursorNotTheLineEnd) {
  screen.set_text_window(1, 25);
  screen.move_cursor(3, 1);
  // The 100 characters fill row 3 and 20 cells of row 4. Home puts the cursor back on row 3, so
  // Enter leads to row 4; going on from the line's end would lead to row 5.
  terminal.type(std::string(100, 'x'));
  terminal.press(extended_key(scan::home));
  terminal.type("\r");
  EXPECT_EQ(keyboard.read_line("").size(), 100u);
  EXPECT_EQ(screen.cursor_row(), 4);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST_F(KeyboardTest, TypingAtColumn80OfTheBottomRowScrolls) {
  screen.print_at(1, 1, "TOP");
  screen.print_at(25, 1, "ROW 25");
  // The a and b fill columns 79 and 80 of the window's last row. The c needs a new row, so the
  // window scrolls and "ab" moves up to row 23.
  screen.move_cursor(24, 79);
  terminal.type("ab");
  terminal.type("c\r");
  keyboard.read_line("");
  // As shown while Enter was awaited; Enter on the bottom row then scrolls once more.
  const core::TextScreen& shown = terminal.shown();
  EXPECT_TRUE(has_text(shown, 23, 79, "ab"));
  EXPECT_TRUE(has_text(shown, 24, 1, "c "));
  EXPECT_EQ(shown.raw_cursor_row(), 24);
  EXPECT_EQ(shown.raw_cursor_column(), 2);
  EXPECT_FALSE(has_text(shown, 1, 1, "TOP"));
  EXPECT_TRUE(has_text(screen, 22, 79, "ab"));
  // Row 25 lies below the text window, so neither of the two scrolls may move it.
  EXPECT_TRUE(has_text(screen, 25, 1, "ROW 25"));
}

// The echo of typed characters lands where printing them would: the same
// wrapping and scrolling, from anywhere in or below the text window.
struct EchoCase {
  // The text window's first and last row, the cursor's starting place, and the number of
  // characters typed before Enter.
  int top, bottom, row, column, count;
};

// The test framework finds this function through the parameter's type, so it must stay in the same
// namespace as the type.
void PrintTo(const EchoCase& c, std::ostream* os) {
  *os << "window " << c.top << "-" << c.bottom << " at " << c.row << "," << c.column << " typing " << c.count;
}

class ReadLineEcho : public testing::TestWithParam<EchoCase> {};

// Two equal screens take different routes: one receives the typed echo, the other has the same
// characters printed on it. Every row and the raw cursor must then agree.
TEST_P(ReadLineEcho, MatchesThePrintingRules) {
  const EchoCase c = GetParam();
  core::ScriptedTerminal terminal;
  core::TextScreen screen;
  core::Keyboard keyboard{terminal, screen};
  screen.set_text_window(1, 25);
  // Each row gets its own label, so a scroll of the wrong rows or by the wrong amount shows up as
  // a misplaced label.
  for (int r = 1; r <= 25; ++r) screen.print_at(r, 1, "row " + std::to_string(r));
  screen.set_text_window(c.top, c.bottom);
  ASSERT_TRUE(screen.move_cursor(c.row, c.column));
  // The copy is taken after the window and cursor are set, so both screens start from the same
  // state.
  core::TextScreen expected = screen;

  std::string typed;
  // A full row of 80 is not a multiple of 26, so rows filled in succession start with different
  // letters and cannot be mistaken for each other.
  for (int i = 0; i < c.count; ++i) typed += static_cast<char>('A' + i % 26);
  terminal.type(typed + "\r");
  EXPECT_EQ(keyboard.read_line(""), typed);

  for (const char ch : typed) expected.print_text(std::string_view(&ch, 1));
  // Printing in column 80 leaves the raw cursor past the edge with the wrap still due, whereas the
  // line input has already wrapped. With one character typed at row 25, column 80, this takes the
  // first step down and Enter the second.
  if (expected.raw_cursor_column() > core::kColumns) expected.end_line();  // the cursor stood on the next row
  expected.end_line();
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(screen.row_text(r), expected.row_text(r)) << "row " << r;
  EXPECT_EQ(screen.raw_cursor_row(), expected.raw_cursor_row());
  EXPECT_EQ(screen.raw_cursor_column(), expected.raw_cursor_column());
}

// The 160 characters from column 1 fill two rows exactly, so the wrap falls due just as Enter
// comes. Cases starting on row 25 under a window that ends at 24 or 14 begin below it, and window
// 9-9 has to scroll at each wrap.
INSTANTIATE_TEST_SUITE_P(Windows, ReadLineEcho,
                         testing::Values(EchoCase{1, 24, 24, 79, 3}, EchoCase{1, 24, 12, 1, 160},
                                         EchoCase{1, 24, 25, 78, 4}, EchoCase{13, 14, 25, 70, 200},
                                         EchoCase{13, 14, 13, 1, 255}, EchoCase{1, 25, 25, 80, 1},
                                         EchoCase{5, 10, 7, 40, 170}, EchoCase{9, 9, 9, 50, 90}));

TEST_F(KeyboardTest, ShorterLineBlanksItsFormerTail) {
  // From column 75 the first six letters fit on row 2 and "gh" goes to row 3, so erasing must
  // clear cells on both rows.
  screen.move_cursor(2, 75);
  terminal.type("abcdefgh");
  terminal.press(extended_key(scan::home));
  terminal.press(extended_key(scan::ctrl_right));  // past the only word: to the end
  terminal.type(
      "\x1b"
      "xy\r");
  EXPECT_EQ(keyboard.read_line(""), "xy");
  EXPECT_TRUE(has_text(screen, 2, 75, "xy    "));
  EXPECT_TRUE(has_text(screen, 3, 1, "   "));
}

TEST_F(KeyboardTest, ClockAdvancesInTimerStepsAndWrapsAtMidnight) {
  const double step0 = std::ceil(36000.0 / kStep);
  // The offsets 0.1 and 0.8 fall inside one timer step and must read the same; 1.1 falls in the
  // next. Staying off the exact boundaries keeps floating-point rounding from deciding the result.
  terminal.set_now((step0 + 0.1) * kStep);
  const double a = keyboard.clock_seconds();
  terminal.set_now((step0 + 0.8) * kStep);
  EXPECT_EQ(keyboard.clock_seconds(), a);
  terminal.set_now((step0 + 1.1) * kStep);
  const double b = keyboard.clock_seconds();
  // Both readings are in whole hundredths, so their difference can miss the true step by up to
  // about 0.01.
  EXPECT_NEAR(b - a, kStep, 0.011);
  for (const double t : {a, b}) EXPECT_NEAR(t * 100, std::round(t * 100), 1e-6) << "hundredths";

  terminal.set_now(86399.99);
  const double late = keyboard.clock_seconds();
  // Rounding so late a time to hundredths must not give 86400, a value outside the day.
  EXPECT_LT(late, 86400.0);
  EXPECT_GT(late, 86399.9);
  terminal.set_now(0.01);
  // A hundredth of a second after midnight the first step is not yet complete, so the clock reads
  // exactly zero.
  EXPECT_EQ(keyboard.clock_seconds(), 0.0);
}

TEST_F(KeyboardTest, ShortPauseLastsUntilTheNextStepWithoutSpinning) {
  const double since = keyboard.clock_seconds();
  const int presents = terminal.presents();
  keyboard.wait_clock(since, 0.01);
  const double after = keyboard.clock_seconds();
  // The clock cannot show less than one step, so a pause of 0.01 s ends when the reading first
  // changes.
  EXPECT_NEAR(after - since, kStep, 0.011);
  // The count of presents stands in for the number of passes through the wait: a loop that polled
  // without sleeping would present far more often.
  EXPECT_LE(terminal.presents() - presents, 4);
}

TEST_F(KeyboardTest, PauseAcrossMidnightEnds) {
  terminal.set_now(86399.98);
  const double since = keyboard.clock_seconds();
  keyboard.wait_clock(since, 0.2);
  EXPECT_LT(terminal.now(), 1.0);  // past midnight, not a day later
  // The reading restarts at zero, so a day of 86400 seconds is added before the elapsed time is
  // compared.
  EXPECT_GE(keyboard.clock_seconds() + 86400.0 - since, 0.2);
}

TEST_F(KeyboardTest, ToneLastsItsTicksAndANegativeDurationFails) {
  keyboard.sound_tone(1160, 5);
  ASSERT_EQ(terminal.tones().size(), 1u);
  EXPECT_EQ(terminal.tones()[0].first, 1160);
  // Durations are given in ticks of 18.2 a second, so 5 ticks last about 0.275 s.
  EXPECT_NEAR(terminal.tones()[0].second, 5 / 18.2, 0.001);

  keyboard.sound_tone(1160, -1);
  EXPECT_EQ(terminal.tones().size(), 1u);
  // The list holds just this one code, which also shows that the valid tone before it reported no
  // failure.
  EXPECT_EQ(failures, std::vector<int>{core::kIllegalFunctionCall});

  keyboard.beep();
  EXPECT_EQ(terminal.beeps(), 1);
}

}  // namespace
