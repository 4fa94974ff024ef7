// The working screen after a rendering: the menu box with its colours, the
// blank-line warning, the save status, and how much the redraws draw again.
#include <string>
#include <vector>

#include "screens/work/dialogs.hpp"
#include "work_fixture.hpp"

namespace work_test {
namespace {

// Works on whole UTF-8 strings because a box character such as "▀" takes several bytes, which the
// fill constructor of std::string can't repeat. A count of zero or less gives an empty string.
std::string repeat(std::string_view utf8, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += utf8;
  return out;
}

// One text expected on the screen: where it starts, counted from row 1 and column 1, its UTF-8
// form and its foreground. The background isn't stored, since the tests that walk these entries
// ask for 1 throughout.
struct Placed {
  int row;
  int column;
  std::string text;
  int fg;
};

// The menu box and everything around it, as the first rendering leaves it.
std::vector<Placed> working_screen_texts() {
  // A corner, 78 bars and a corner make 80 columns, the same shape as the bars the fixture puts in
  // the program state.
  const std::string top = "█" + repeat("▀", 78) + "█";
  const std::string bottom = "█" + repeat("▄", 78) + "█";
  // The frame pieces start at column 21 with a blank, so the left edge stands in column 22. The 35
  // bars fill columns 23-57, and the right edge falls in column 58 with a blank after it.
  std::vector<Placed> want = {
      {1, 1, top, 11},
      {8, 1, bottom, 11},
      {10, 21, " ╔" + repeat("═", 35) + "╗ ", 15},
      {23, 21, " ╚" + repeat("═", 35) + "╝ ", 15},
      {11, 28, "<", 11},
      {11, 29, "E", 12},
      {11, 30, ">DIT  (RETYPE THE LINE)", 11},
      {12, 28, "<", 11},
      {12, 29, "S", 12},
      {12, 30, ">AVE  (TEXT ON DISPLAY)", 11},
      {13, 28, "<", 11},
      {13, 29, "V", 12},
      {13, 30, ">IEW  (YOUR SAVED FILE)", 11},
      {15, 27, "◄──          ↓          ──►", 12},
      {16, 27, "LEFT       CENTER      RIGHT", 11},
      {18, 30, "CHANGE FONT:  <", 11},
      {18, 45, "1", 12},
      {18, 46, "> <", 11},
      {18, 49, "2", 12},
      {18, 50, ">", 11},
      {20, 24, "        <", 11},
      {20, 33, "L", 12},
      {20, 34, ">OAD NEW FONTS", 11},
      {22, 24, "<", 11},
      {22, 25, "D", 12},
      {22, 26, ">ELETE    <", 11},
      {22, 37, "Z", 12},
      {22, 38, ">DOS-SHELL   <", 11},
      {22, 52, "Q", 12},
      {22, 53, ">UIT ", 11},
      {20, 8, "FONT-AA", 11},
      // The sample panel drawn after it leaves the message whole.
      {24, 11, "IF THE FILE \"BL.TXT\" EXISTS SAVED LINES WILL BE ADDED TO IT", 12},
  };
  // Column 21 of rows 13-18 is blanked again by the sample panel, in light cyan.
  for (int row = 11; row <= 22; ++row) {
    // Rows 14 and 17 are added below as whole rows. Rows 15, 16 and 18 are checked only through
    // their texts in the list above, not at their edges.
    if (row >= 14 && row <= 18) continue;
    want.push_back({row, 22, "║", 15});
    want.push_back({row, 58, "║ ", 15});
  }
  // These two rows hold nothing between the edges, so all 35 inner columns are compared and a
  // leftover character there would fail the test.
  want.push_back({14, 22, "║" + std::string(35, ' ') + "║ ", 15});
  want.push_back({17, 22, "║" + std::string(35, ' ') + "║ ", 15});
  return want;
}

// An empty result from start_with means the run ended waiting for a key and not with an exit code.
TEST_F(WorkScreen, FirstRenderingDrawsTheWholeMenuAndWaitsForACommand) {
  EXPECT_FALSE(start_with("HI"));
  for (const Placed& t : working_screen_texts()) EXPECT_TRUE(shows(t.row, t.column, t.text, t.fg, 1));
  // "HI" in slot 1 is "HHH III ", eight columns, and a fresh rendering puts it at column 2. The
  // redraw after the credits box starts at column 1 instead, so the two positions must not be
  // merged into one expectation.
  EXPECT_TRUE(shows(2, 2, banner_row(1, "HI"), 15, 1));
  EXPECT_FALSE(core::is_on(state().work.edit_done));
  EXPECT_FALSE(core::is_on(state().work.view_done));
}

struct WarningCase {
  const char* line;
  bool warned;
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter, which
// would otherwise appear as raw bytes.
void PrintTo(const WarningCase& c, std::ostream* os) {
  *os << "line \"" << c.line << (c.warned ? "\" warned" : "\" not warned");
}

class BlankLineWarning : public WorkScreen, public ::testing::WithParamInterface<WarningCase> {};

// A single blank counts as a line with content, so only a length of zero brings the warning.
// Comparing with the expected flag also makes the test fail when the warning appears where it
// shouldn't.
TEST_P(BlankLineWarning, ShownOnRowsFourAndFiveOnlyForAnEmptyLine) {
  const std::string warning1 = " CURRENT LINE WILL BE BLANK IF <S>AVED; ";
  const std::string warning2 = "       USE <E>DIT TO TYPE A LINE";
  start_with(GetParam().line);
  EXPECT_EQ(shows(4, 21, warning1, 15, 1), GetParam().warned);
  EXPECT_EQ(shows(5, 21, warning2, 15, 1), GetParam().warned);
}

INSTANTIATE_TEST_SUITE_P(Lines, BlankLineWarning,
                         ::testing::Values(WarningCase{"", true}, WarningCase{"HI", false},
                                           WarningCase{" ", false}));

// Both save flags have three states, on, off and empty, so a case names each explicitly. The two
// texts cover their full column ranges, blanks included, so remains of a longer message are
// noticed.
struct StatusCase {
  core::Flag first;
  core::Flag later;
  std::string row24;  // columns 11-69
  int fg24;           // of the message's first character
  std::string row25;  // columns 23-58
};

void PrintTo(const StatusCase& c, std::ostream* os) {
  const auto name = [](core::Flag f) {
    return f == core::Flag::on ? "on" : f == core::Flag::off ? "off" : "empty";
  };
  *os << "first save " << name(c.first) << ", later " << name(c.later);
}

class SaveStatus : public WorkScreen, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(SaveStatus, FollowsTheSaveHistory) {
  const StatusCase& c = GetParam();
  // The fixture's constructor has already set the first flag to off. Both must be set before the
  // rendering, which draws the status from them.
  state().first_save_done = c.first;
  state().later_save_done = c.later;
  start_with("HI");
  EXPECT_TRUE(shows(24, 11, c.row24, -1, 1));
  EXPECT_TRUE(shows(25, 23, c.row25, -1, 1));
  // Colour is checked on one letter, because the text may be padded with blanks. With 16 leading
  // blanks the index is 16 and the cell is column 27. Byte index and column agree here as the
  // messages are plain ASCII.
  const auto first_letter = c.row24.find_first_not_of(' ');
  if (first_letter != std::string::npos) {
    EXPECT_EQ(screen().cell(24, 11 + static_cast<int>(first_letter)).fg, c.fg24);
  }
}

// Columns 11-69 are 59 cells, and columns 23-58 in the constant below are 36.
const std::string kNoStatus24(59, ' ');
const std::string kNoStatus25(36, ' ');

// Three stages of a session: nothing saved, one line saved, more saved. In the last both rows are
// blank, so its colour 0 is never compared.
INSTANTIATE_TEST_SUITE_P(
    History, SaveStatus,
    ::testing::Values(
        StatusCase{core::Flag::off, core::Flag::empty,
                   "IF THE FILE \"BL.TXT\" EXISTS SAVED LINES WILL BE ADDED TO IT", 12, kNoStatus25},
        StatusCase{core::Flag::on, core::Flag::empty,
                   std::string(16, ' ') + "FIRST LINE SAVED AS \"BL.TXT\"" + std::string(15, ' '), 15,
                   "FURTHER SAVES ARE ADDED TO SAME FILE"},
        StatusCase{core::Flag::on, core::Flag::on, kNoStatus24, 0, kNoStatus25}));

// A declined dialog redraws the middle of the menu box and nothing else.
class DeclinedDialog : public WorkScreen, public ::testing::WithParamInterface<const char*> {};

// Marks are put on the screen after the first rendering, then a dialog is opened and refused. A
// mark that survives proves its cell was not redrawn, while the texts checked after the marks
// prove that the middle rows came back.
TEST_P(DeclinedDialog, RestoresOnlyTheMiddleOfTheMenu) {
  start_with("HI");
  // Marks where no redraw after a dialog may reach.
  core::TextScreen& s = p.program.screen;
  // Colour 14 occurs nowhere in the expected menu, so a mark can't be mistaken for something the
  // program drew.
  s.set_colour(14, 1);
  s.print_at(3, 70, "#");
  s.print_at(12, 55, "#");
  s.print_at(21, 40, "#");
  type(GetParam());
  // The reply has to be queued with a pause, as the question discards keys typed ahead of it. With
  // a plain type() the "n" would be lost.
  answer("n");
  EXPECT_FALSE(resume());
  EXPECT_TRUE(shows(3, 70, "#", 14));
  EXPECT_TRUE(shows(12, 55, "#", 14));
  EXPECT_TRUE(shows(21, 40, "#", 14));
  EXPECT_TRUE(shows(15, 21, " ║", 15, 1));
  EXPECT_TRUE(shows(15, 27, "◄──          ↓          ──►", 12, 1));
  EXPECT_TRUE(shows(16, 27, "LEFT       CENTER      RIGHT", 11, 1));
  EXPECT_TRUE(shows(17, 21, " ║" + std::string(35, ' ') + "║ ", 15, 1));
  EXPECT_TRUE(shows(18, 30, "CHANGE FONT:  <", 11, 1));
  EXPECT_TRUE(shows(20, 8, "FONT-AA", 11, 1));
  EXPECT_FALSE(core::is_on(state().work.dialog_shown));
  // The loop goes on: a move still works.
  press(right_key());
  resume();
  // One press of Right from offset 0 moves the banner four columns, which shows that the loop
  // still takes commands.
  EXPECT_EQ(state().banner.offset, 4);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DeclinedDialog, ::testing::Values("q", "D"));

// All keys are queued before the run, so a single call moves the banner, views the file, leaves
// the view with the space and redraws the working screen.
TEST_F(WorkScreen, AfterViewingTheFileTheBannerStandsAtTheSameOffset) {
  dir.write("BL.TXT", "SAVED BEFORE\r\n");
  type("-");
  press(right_key());  // offset 5
  type("v");
  type(" ");
  start_with("HI");
  EXPECT_EQ(state().banner.offset, 5);
  // Offset 5 means five blank columns and the banner from column 6; the next line checks those
  // blanks.
  EXPECT_TRUE(shows(2, 6, banner_row(1, "HI"), 15, 1));
  EXPECT_TRUE(shows(2, 1, "     ", 15, 1));
  for (const Placed& t : working_screen_texts()) EXPECT_TRUE(shows(t.row, t.column, t.text, t.fg, 1));
  for (core::Flag f : {state().work.view_done, state().work.view_sample_due, state().work.shell_done,
                       state().work.dialog_shown})
    EXPECT_FALSE(core::is_on(f));
  // Calling back() on an empty history would be undefined behaviour, hence the assertion that
  // stops the test first.
  ASSERT_FALSE(p.program.runner.history().empty());
  EXPECT_EQ(p.program.runner.history().back(), "TYPE BL.TXT");
}

// No key follows the V, so the run stops at the prompt with the file still displayed. The view
// uses background 0, unlike the working screen's 1.
TEST_F(WorkScreen, ViewingShowsTheFileAndThePromptOnRowTwentyFive) {
  dir.write("BL.TXT", "SAVED BEFORE\r\n");
  type("V");
  start_with("HI");
  EXPECT_TRUE(shows(1, 1, "SAVED BEFORE", 15, 0));
  EXPECT_TRUE(shows(25, 18, "PRESS ANY KEY TO RESUME OPERATION OF BANNERLY", 15, 0));
}

// With no text to go back to, the key that ends the view leads to line entry instead of the menu.
// The run stops there because no line is typed, which is why edit_done is still on.
TEST_F(WorkScreen, ViewingWithAnEmptyLineGoesStraightToTheRetypeScreen) {
  type("V");
  type("x");
  start_with("");
  EXPECT_TRUE(shows(1, 1, "█▀▀▀", 11, 1));
  EXPECT_TRUE(shows(8, 1, "█▄▄▄", 11, 1));
  EXPECT_TRUE(shows(3, 1, std::string(80, ' '), -1, 1));
  EXPECT_TRUE(shows(23, 39, "TIP:", 15, 1));
  EXPECT_TRUE(shows(24, 27, "IF LINE REQUIRES SHORTENING  ", 15, 1));
  EXPECT_TRUE(shows(13, 5, "      TYPE LINE AND PRESS ENTER/RETURN --> ", 11, 1));
  EXPECT_TRUE(core::is_on(state().work.edit_done));
}

// Continues the previous case with a typed line and Enter. The 40 blanks checked on row 4 cover
// the whole width of the blank-line warning, and the three flags must be off again once the line
// is rendered.
TEST_F(WorkScreen, TheLineRetypedAfterViewingIsRenderedOnTheWorkingScreen) {
  type("V");
  type("x");
  type("ok\r");
  start_with("");
  EXPECT_EQ(state().banner.line_text, "OK");
  EXPECT_TRUE(shows(2, 2, banner_row(1, "OK"), 15, 1));
  EXPECT_TRUE(shows(22, 24, "<", 11, 1));
  EXPECT_TRUE(shows(4, 21, std::string(40, ' '), -1, 1));
  EXPECT_FALSE(core::is_on(state().work.edit_done));
  EXPECT_FALSE(core::is_on(state().work.edit_sample_due));
  EXPECT_FALSE(core::is_on(state().work.view_done));
}

struct CreditsCase {
  const char* keys;
  bool shown;
};

void PrintTo(const CreditsCase& c, std::ostream* os) {
  *os << c.keys << (c.shown ? " shows the box" : " shows nothing");
}

class CreditsSequence : public WorkScreen, public ::testing::WithParamInterface<CreditsCase> {};

// Other keys in between, or a repeated H, keep the progress made. A new W starts over: in WHWO the
// final O follows a W without its H, so nothing is shown.
TEST_P(CreditsSequence, OnlyWThenHThenOShowsTheBox) {
  type(GetParam().keys);
  start_with("HI");
  const bool box = shows(2, 12, " ☼ ☼ ☼", 12, 5);
  EXPECT_EQ(box, GetParam().shown) << dump();
  // The remaining checks describe the box itself and make sense only for the sequences that open
  // it.
  if (!box) return;
  EXPECT_EQ(state().work.credits_step, screens::CreditsStep::shown);
  for (int row = 3; row <= 6; ++row) {
    EXPECT_TRUE(shows(row, 12, " ☼", 12, 5));
    EXPECT_TRUE(shows(row, 69, "☼ ", 12, 5));
  }
  EXPECT_TRUE(shows(7, 12, " ☼ ☼ ☼", 12, 5));
  // The makers' lines stand inside the frame in white.
  EXPECT_NE(screen().cell(4, 31).code, ' ');
  // Only a non-blank white cell is asked for on each of the two lines, so their wording may change
  // without breaking the test.
  EXPECT_EQ(screen().cell(4, 31).fg, 15);
  EXPECT_NE(screen().cell(5, 19).code, ' ');
  EXPECT_EQ(screen().cell(5, 19).fg, 15);
}

INSTANTIATE_TEST_SUITE_P(Keys, CreditsSequence,
                         ::testing::Values(CreditsCase{"WHO", true}, CreditsCase{"who", true},
                                           CreditsCase{"W1HO", true}, CreditsCase{"WHXO", true},
                                           CreditsCase{"WHHO", true}, CreditsCase{"WO", false},
                                           CreditsCase{"HO", false}, CreditsCase{"WHWO", false},
                                           CreditsCase{"OWH", false}));

TEST_F(WorkScreen, AfterTheCreditsBoxTheBannerIsShownAgainAtItsOffset) {
  type("WHO");
  type("x");
  start_with("HI");
  // Not moved since the rendering: offset 0 draws from column 1.
  EXPECT_TRUE(shows(2, 1, banner_row(1, "HI"), 15, 1));
  // The box spans columns 12-70, and these 60 blanks reach to column 71, so they cover all of it.
  // The banner ends at column 8 and doesn't interfere.
  EXPECT_TRUE(shows(2, 12, std::string(60, ' '), 15, 1));
  EXPECT_TRUE(shows(10, 21, " ╔", 15, 1));
  // Once shown, O alone does nothing until W and H come again.
  type("O");
  // The earlier W and H must not count again, or this O would reopen the box.
  resume();
  EXPECT_TRUE(shows(2, 12, std::string(60, ' '), 15, 1));
  type("WHO");
  resume();
  EXPECT_TRUE(shows(2, 12, " ☼ ☼", 12, 5));
}

}  // namespace
}  // namespace work_test
