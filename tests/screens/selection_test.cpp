// The font file selection screen on the scripted terminal: the list in one or
// two columns, the prompts and their colours, refused texts, quiet re-asks,
// numbers with fractions and exponents, the viewers and the ways out.
#include "screens/startup/selection.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/scripted_terminal.hpp"
#include "fonts/catalog.hpp"
#include "program/spine.hpp"
#include "screens/startup/catalog_reading.hpp"
#include "screens/work/line_entry.hpp"
#include "support/screen_check.hpp"
#include "support/scripted_program.hpp"
#include "support/temp_dir.hpp"

using testing_support::dump;
using testing_support::has_text;
using testing_support::ScriptedProgram;
using testing_support::TempDir;

namespace {

std::string font_name(int n) {
  return std::string("FONT-") + (n < 10 ? "0" : "") + std::to_string(n);
}

// The selection screen as read_catalog leaves it: `count` entries, the
// screen cleared in blue, the first file asked for.
struct Selection {
  // The directory is declared before the program, so it is there first and goes away last.
  TempDir dir;
  ScriptedProgram run;

  explicit Selection(int count) {
    // The file gives the ending texts something to delete; the list itself comes from the names
    // pushed below, not from this file.
    dir.write("FONTS.DIR", "+++END\r\n");
    program::ProgramState& st = run.state();
    for (int n = 1; n <= count; ++n) st.fonts.font_catalog.push_back(font_name(n));
    st.fonts.choice_index = 1;
    st.failure_armed = true;
    core::TextScreen& s = run.program.screen;
    s.reset_text_window();
    s.set_colour(11, 1);
    s.clear_screen();
  }

  // Types each text with Enter and runs the screen: its next step, or nothing
  // while it still waits for a text.
  std::optional<program::Step> choose(const std::vector<const char*>& texts) {
    // The whole script is queued before the screen starts, so the texts are taken one prompt after
    // another without a pause.
    for (const char* text : texts) {
      run.terminal.type(text);
      run.terminal.press("\r");
    }
    try {
      // The screen is called directly, so the step it returns is not carried out and the display
      // stays as the selection left it. A second choose on the same object enters the screen anew
      // with the state kept.
      return screens::selection_screen(run.program);
    } catch (const core::ScriptEnded&) {
      // Running out of script while the screen asks for input is the expected end of many tests;
      // the display and the state remain for checking.
      return std::nullopt;
    }
  }

  const core::TextScreen& screen() const { return run.screen(); }
  const std::vector<std::string>& history() const { return run.program.runner.history(); }
  bool catalog_exists() const { return std::filesystem::exists(dir.path() / "FONTS.DIR"); }
};

struct Expect {
  int row, column;
  const char* text;
  int fg, bg;
};

void expect_all(const core::TextScreen& s, std::initializer_list<Expect> expected) {
  for (const Expect& e : expected) EXPECT_TRUE(has_text(s, e.row, e.column, e.text, e.fg, e.bg));
}

// The first prompt as shown, steady or after a refused text.
void expect_first_prompt(const core::TextScreen& s, bool refused) {
  // The sentence runs over words of different colours, so it is matched with -1 for both and the
  // coloured words follow separately. A refusal turns NUMBER from 15 on 1 into 28 on 0; 28 is
  // colour 12 with 16 added for blinking.
  expect_all(s, {{20, 22, "SELECT FIRST FONT DATA FILE BY NUMBER", -1, -1},
                 {20, 53, "NUMBER", refused ? 28 : 15, refused ? 0 : 1},
                 {21, 29, "  TYPE", 15, 3},
                 {21, 36, "1ST", 31, 3},
                 {21, 40, "FILE NO.    ", 15, 3}});
}

void expect_second_prompt(const core::TextScreen& s, bool refused) {
  // SECOND is one letter longer than FIRST, so NUMBER stands at column 54 instead of 53. It is
  // left out of the long text because its background changes after a refusal.
  expect_all(s, {{20, 21, " SELECT SECOND FONT DATA FILE BY ", -1, 1},
                 {20, 21, " SELECT ", 11, 1},
                 {20, 29, "SECOND", 15, 1},
                 {20, 54, "NUMBER", refused ? 28 : 15, refused ? 0 : 1},
                 {21, 30, " TYPE", 15, 3},
                 {21, 36, "2ND", 31, 3},
                 {21, 40, "FILE NO.    ", 15, 3}});
}

// An entry's number and the size of the whole list together decide its place, so a case needs
// both.
struct PlaceCase {
  int count, entry, row, column;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << "entry " << c.entry << " of " << c.count << " at " << c.row << "," << c.column;
}

class EntryPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(EntryPlace, IsTabledByTheNumberOfEntries) {
  const PlaceCase c = GetParam();
  Selection sel(c.count);
  // No text is given: the list is drawn, the first prompt appears and the script ends there.
  EXPECT_FALSE(sel.choose({}).has_value());
  const std::string text = (c.entry < 10 ? " " : "") + std::to_string(c.entry) + ". " + font_name(c.entry);
  EXPECT_TRUE(has_text(sel.screen(), c.row, c.column, text, 11, 1));
}

// Up to 13 entries stand in one column at 35, in rows 6 to 18. From 14 on there are two columns,
// at 26 and 45, with 13 entries in the first; entry 20 is therefore the seventh of the second
// column, in row 12.
INSTANTIATE_TEST_SUITE_P(Places, EntryPlace,
                         ::testing::Values(PlaceCase{1, 1, 6, 35}, PlaceCase{13, 1, 6, 35},
                                           PlaceCase{13, 13, 18, 35}, PlaceCase{14, 1, 6, 26},
                                           PlaceCase{14, 13, 18, 26}, PlaceCase{14, 14, 6, 45},
                                           PlaceCase{26, 20, 12, 45}, PlaceCase{26, 26, 18, 45}));

TEST(SelectionScreen, DrawsTheListHeadingAndFirstPrompt) {
  Selection sel(13);
  EXPECT_FALSE(sel.choose({}).has_value());
  const core::TextScreen& s = sel.screen();
  // The blanks at the edges are part of the expected texts: the frame runs from column 2 to column
  // 79, leaving columns 1 and 80 outside it.
  expect_all(s, {{1, 1, " ╔═", 11, 1},
                 {1, 78, "═╗", 11, 1},
                 {13, 1, " ║", 11, 1},
                 {13, 79, "║", 11, 1},
                 {25, 1, " ╚═", 11, 1},
                 {25, 78, "═╝ ", 11, 1},
                 {4, 27, "FONT DATA FILES ON THIS DISK", 15, 1},
                 {20, 21, " SELECT ", 11, 1},
                 {20, 29, "FIRST", 15, 1},
                 {20, 34, " FONT DATA FILE BY ", 11, 1},
                 {22, 26, "PRESS \"ENTER\" AFTER TYPING NO.", 11, 1},
                 {21, 49, "   ", -1, 3},
                 {24, 11, "TYPE V TO VIEW FONTS OR P FOR PRINTED APPEARANCE (SIMULATED)", -1, 1},
                 {24, 11, "TYPE ", 13, 1},
                 {24, 16, "V", 15, 1},
                 {24, 17, " TO VIEW FONTS OR ", 13, 1},
                 {24, 35, "P", 15, 1}});
  expect_first_prompt(s, false);
  EXPECT_EQ(sel.run.terminal.beeps(), 0);
}

TEST(SelectionScreen, TwoNumbersChooseTwoFilesAndLeaveTheCyanBox) {
  Selection sel(5);
  const auto next = sel.choose({"3", "5"});
  ASSERT_TRUE(next.has_value());
  // Comparing the function pointer tells which screen comes next without running it.
  EXPECT_EQ(next->fn, &screens::first_line_input);
  const program::ProgramState& st = sel.run.state();
  EXPECT_EQ(st.fonts.font_choice.first, 3);
  EXPECT_EQ(st.fonts.font_choice.second, 5);
  // The index stays at the second file after the last pick and does not move on to 3.
  EXPECT_EQ(st.fonts.choice_index, 2);
  const core::TextScreen& s = sel.screen();
  // Both picked lines change colour including the blank behind the name, while the line between
  // them keeps its own. The cyan box covers columns 28 to 52, and the cells of the old prompt on
  // either side are blanked in blue.
  expect_all(s, {{8, 35, " 3. FONT-03 ", 15, 3},
                 {10, 35, " 5. FONT-05 ", 15, 3},
                 {9, 35, " 4. FONT-04 ", 11, 1},
                 {20, 22, "      ", 11, 1},
                 {20, 28, "                         ", 15, 3},
                 {20, 53, "        ", 11, 1},
                 {22, 22, "      ", 11, 1},
                 {22, 28, "                         ", 15, 3},
                 {22, 53, "   ", 11, 1}});
  EXPECT_TRUE(sel.history().empty());
  EXPECT_EQ(sel.run.terminal.beeps(), 0);
}

TEST(SelectionScreen, SecondPromptFollowsTheFirstChoice) {
  Selection sel(5);
  EXPECT_FALSE(sel.choose({"3"}).has_value());
  const core::TextScreen& s = sel.screen();
  expect_second_prompt(s, false);
  EXPECT_TRUE(has_text(s, 8, 35, " 3. FONT-03 ", 15, 3));
  // The viewer line filled columns 11 to 70, so blanks from 3 to 75 cover it completely.
  EXPECT_TRUE(has_text(s, 24, 3, std::string(73, ' '), -1, 1)) << "the viewer line is gone";
  EXPECT_EQ(sel.run.state().fonts.choice_index, 2);
}

TEST(SelectionScreen, TheSameFileMayBeChosenTwice) {
  Selection sel(4);
  const auto next = sel.choose({"2", "2"});
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(sel.run.state().fonts.font_choice.first, 2);
  EXPECT_EQ(sel.run.state().fonts.font_choice.second, 2);
  EXPECT_TRUE(has_text(sel.screen(), 7, 35, " 2. FONT-02 ", 15, 3));
  // The neighbouring entry is checked too, since a second highlight one row off would otherwise go
  // unnoticed.
  EXPECT_TRUE(has_text(sel.screen(), 8, 35, " 3. FONT-03", 11, 1));
}

// Texts that do not sort between "0" and "9" beep and make NUMBER blink.
class RefusedText : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedText, AtTheFirstPrompt) {
  Selection sel(20);
  EXPECT_FALSE(sel.choose({GetParam()}).has_value());
  EXPECT_EQ(sel.run.terminal.beeps(), 1);
  expect_first_prompt(sel.screen(), true);
  // The choice starts at 0 and a refused text must not store anything in it.
  EXPECT_EQ(sel.run.state().fonts.font_choice.first, 0);
  EXPECT_TRUE(sel.history().empty());
  EXPECT_TRUE(sel.catalog_exists());
}

TEST_P(RefusedText, AtTheSecondPrompt) {
  Selection sel(20);
  // The 4 is accepted silently, so the single beep can only come from the second prompt.
  EXPECT_FALSE(sel.choose({"4", GetParam()}).has_value());
  EXPECT_EQ(sel.run.terminal.beeps(), 1);
  expect_second_prompt(sel.screen(), true);
  EXPECT_EQ(sel.run.state().fonts.font_choice.second, 0);
  EXPECT_TRUE(sel.history().empty());
}

// The text is compared as text, not as a number. "95" and "9 " begin like "9" but are longer and
// so sort after it, while the empty text and those starting with a blank, a sign or a point sort
// before "0". An accepted text may still hold letters, as long as it starts low enough.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedText,
                         ::testing::Values("95", "9 ", "X", "x", "", " 1", "-1", "+2", ".5", "A1", "\x01"));

TEST(SelectionScreen, TheLettersOfTheViewersAreRefusedAtTheSecondPrompt) {
  // The viewers are offered at the first prompt only. Here the same keys are ordinary refused
  // texts, and the empty history shows that no viewer was started.
  for (const char* key : {"V", "v", "P", "p"}) {
    Selection sel(3);
    EXPECT_FALSE(sel.choose({"1", key}).has_value());
    EXPECT_EQ(sel.run.terminal.beeps(), 1) << key;
    EXPECT_TRUE(sel.history().empty()) << key;
  }
}

TEST(SelectionScreen, NumberBlinksOnlyAtThePromptRightAfterARefusal) {
  Selection sel(5);
  // "95" is refused and sets the blinking; "7" is accepted as text but is no entry of five, so the
  // next prompt is steady again and no second beep is heard.
  EXPECT_FALSE(sel.choose({"95", "7"}).has_value());
  EXPECT_EQ(sel.run.terminal.beeps(), 1);
  expect_first_prompt(sel.screen(), false);
}

// Accepted texts whose value is no entry are asked again without a sound.
class QuietReask : public ::testing::TestWithParam<const char*> {};

TEST_P(QuietReask, KeepsAskingForTheSameFile) {
  Selection sel(5);
  EXPECT_FALSE(sel.choose({GetParam()}).has_value());
  EXPECT_EQ(sel.run.terminal.beeps(), 0);
  expect_first_prompt(sel.screen(), false);
  EXPECT_EQ(sel.run.state().fonts.font_choice.first, 0);
  EXPECT_TRUE(sel.history().empty());

  // A new screen is needed because the first one has used up its script; the leading 1 brings it
  // to the second prompt.
  Selection second(5);
  EXPECT_FALSE(second.choose({"1", GetParam()}).has_value());
  EXPECT_EQ(second.run.terminal.beeps(), 0);
  expect_second_prompt(second.screen(), false);
  EXPECT_EQ(second.run.state().fonts.font_choice.second, 0);
}

// With five entries, "6", "7X", "9" and "1E5" are too high and "5.6" rounds up to 6. "0.4", "0.5"
// and "1E-3" round to 0 but are not 0, so they must ask again and not leave the program as a true
// zero does.
INSTANTIATE_TEST_SUITE_P(Values, QuietReask,
                         ::testing::Values("6", "7X", "9", "5.6", "1E5", "0.4", "0.5", "1E-3"));

struct ValueCase {
  const char* text;
  int entry;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << "\"" << c.text << "\" is " << c.entry;
}

class AcceptedValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(AcceptedValue, SelectsTheEntryItRoundsTo) {
  Selection sel(26);
  // The second text completes the selection, so a step comes back; without it an accepted first
  // text would look like one that is still being asked for.
  const auto next = sel.choose({GetParam().text, "1"});
  ASSERT_TRUE(next.has_value()) << GetParam().text;
  EXPECT_EQ(next->fn, &screens::first_line_input);
  const int n = GetParam().entry;
  EXPECT_EQ(sel.run.state().fonts.font_choice.first, n);
  // A list of 26 stands in two columns: entry 13 is in row 18 of the first, and entry 14 is in row
  // 14 - 8 = 6 of the second.
  const int row = n <= 13 ? n + 5 : n - 8;
  const int column = n <= 13 ? 26 : 45;
  EXPECT_TRUE(has_text(sel.screen(), row, column,
                       (n < 10 ? " " : "") + std::to_string(n) + ". " + font_name(n) + " ", 15, 3));
}

// Halves go to the even neighbour, so "1.5" and "2.5" both give 2. Blanks inside a number are
// skipped, D works like E, and an exponent without digits is ignored: "2 . 5 E 1" is 25 and "5E"
// is 5.
INSTANTIATE_TEST_SUITE_P(Values, AcceptedValue,
                         ::testing::Values(ValueCase{"19X", 19}, ValueCase{"9", 9}, ValueCase{"26", 26},
                                           ValueCase{"8ABC", 8}, ValueCase{"1 2", 12}, ValueCase{"1.5", 2},
                                           ValueCase{"2.5", 2}, ValueCase{"0.6", 1}, ValueCase{"3.4", 3},
                                           ValueCase{"25.6", 26}, ValueCase{"1e1", 10}, ValueCase{"2D1", 20},
                                           ValueCase{"2 . 5 E 1", 25}, ValueCase{"5E", 5},
                                           ValueCase{"7E+", 7}, ValueCase{"04", 4}));

// The parameter is a whole series of texts, so leaving can also be tried after a refusal or from
// the second prompt.
class EndingText : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(EndingText, DeletesTheCatalogAndShutsDown) {
  Selection sel(3);
  const auto next = sel.choose(GetParam());
  ASSERT_TRUE(next.has_value());
  // Only the request to shut down is returned here, but the catalog must already be gone by then.
  EXPECT_EQ(*next, program::Step{program::Handover::shut_down});
  EXPECT_EQ(sel.history(), std::vector<std::string>{"DEL FONTS.DIR"});
  EXPECT_FALSE(sel.catalog_exists());
}

// The value decides, not the spelling: "0X" reads as 0, and "0 E 5" is zero whatever its exponent.
// After "2" the first file is already picked, and 0 still leaves.
INSTANTIATE_TEST_SUITE_P(Texts, EndingText,
                         ::testing::Values(std::vector<const char*>{"0"}, std::vector<const char*>{"00"},
                                           std::vector<const char*>{"0X"}, std::vector<const char*>{"0.0"},
                                           std::vector<const char*>{"0 E 5"},
                                           std::vector<const char*>{"X", "0"},
                                           std::vector<const char*>{"2", "0"}));

TEST(SelectionScreen, AnEmptyCatalogAsksAgainUntilZero) {
  Selection sel(0);
  // Every number is out of range for an empty list, and 0.5 is not zero, so each text is asked
  // again without a beep.
  EXPECT_FALSE(sel.choose({"1", "3", "0.5"}).has_value());
  EXPECT_EQ(sel.run.terminal.beeps(), 0);
  EXPECT_TRUE(sel.history().empty());
  const auto next = sel.choose({"0"});
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(*next, program::Step{program::Handover::shut_down});
}

// An empty list says where the bundled fonts are and how to leave, while it
// is shown; without bundled fonts, how to get some.
TEST(SelectionScreen, AnEmptyListSaysWhereTheFontsAreAndHowToLeave) {
  for (const bool bundled : {true, false}) {
    SCOPED_TRACE(bundled ? "bundled fonts" : "none");
    Selection sel(0);
    // The path has to be set before the screen runs, because the hint is written while the list is
    // drawn.
    if (bundled) sel.run.program.bundled_fonts = sel.dir.path();
    EXPECT_FALSE(sel.choose({}).has_value());
    const core::TextScreen& s = sel.screen();
    // Texts are centred in the 78 columns from 2 to 79. The line about typing 0 has 32 characters,
    // so it starts at 2 + 46 / 2 = 25; with an odd remainder the division rounds down and the text
    // sits half a column to the left.
    const auto centred = [&s](int row, const std::string& text) {
      return has_text(s, row, 2 + (78 - static_cast<int>(text.size())) / 2, text);
    };
    EXPECT_TRUE(centred(7, "THERE ARE NO FONT DATA FILES (FONT-XX.DAT) IN THIS FOLDER.")) << dump(s);
    EXPECT_TRUE(centred(16, "TYPE 0 AND PRESS ENTER TO LEAVE.")) << dump(s);
    if (bundled) {
      EXPECT_TRUE(centred(9, "THE BUNDLED FONTS ARE IN")) << dump(s);
      // The path is expected with links resolved; a temporary directory reached through a link
      // would otherwise differ from what is displayed.
      EXPECT_TRUE(centred(10, std::filesystem::canonical(sel.dir.path()).string())) << dump(s);
    } else {
      EXPECT_TRUE(centred(9, "COPY SOME HERE, OR MAKE THEM WITH BANNERLY-FONTSMITH,")) << dump(s);
    }
  }
}

struct ViewerCase {
  const char* key;
  const char* command;
};

void PrintTo(const ViewerCase& c, std::ostream* os) {
  *os << c.key << " runs " << c.command;
}

class Viewer : public ::testing::TestWithParam<ViewerCase> {};

TEST_P(Viewer, RunsAndTheListIsDrawnAgain) {
  Selection sel(3);
  // The viewer leaves its own picture behind; the list screen replaces it.
  sel.run.program.runner.launcher = [&sel](const std::vector<std::string>&) {
    // With three entries the list ends at row 8, so row 12 is empty on a proper list screen and
    // any rest of this text would show.
    sel.run.program.screen.print_at(12, 5, "VIEWER PAGE");
    return true;
  };
  // Only the viewer key is scripted, so the run ends at the first prompt after the viewer has come
  // back.
  EXPECT_FALSE(sel.choose({GetParam().key}).has_value());
  EXPECT_EQ(sel.history(), std::vector<std::string>{GetParam().command});
  const core::TextScreen& s = sel.screen();
  EXPECT_TRUE(has_text(s, 12, 5, "           ", -1, 1));
  EXPECT_TRUE(has_text(s, 6, 35, " 1. FONT-01", 11, 1));
  EXPECT_TRUE(has_text(s, 4, 27, "FONT DATA FILES ON THIS DISK", 15, 1));
  expect_first_prompt(s, false);
  EXPECT_EQ(sel.run.terminal.beeps(), 0);

  // A viewer must leave the selection usable: both picks still land in the state afterwards.
  const auto next = sel.choose({"1", "2"});
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(sel.run.state().fonts.font_choice.first, 1);
  EXPECT_EQ(sel.run.state().fonts.font_choice.second, 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, Viewer,
                         ::testing::Values(ViewerCase{"V", "GLANCER.COM"}, ViewerCase{"v", "GLANCER.COM"},
                                           ViewerCase{"P", "PROOFER.COM"}, ViewerCase{"p", "PROOFER.COM"}));

// From the catalog file to the screen: 26 files are all listed.
TEST(SelectionScreen, ACatalogOfTwentySixFilesIsListedInFull) {
  // The selection fixture fills the list by hand, so this test does without it and takes the names
  // from a listing on disk.
  TempDir dir;
  std::string catalog = " Directory of C:\\BANNERS\r\n\r\n";
  // The listing separates name and extension by a blank; only the name part, such as FONT-01, is
  // expected on the screen.
  for (int n = 1; n <= 26; ++n) catalog += font_name(n) + " DAT     5120 01-02-90  12:00p\r\n";
  catalog += "       26 File(s)\r\n+++END\r\n";
  dir.write("FONTS.DIR", catalog);
  ScriptedProgram run;
  run.program.screen.reset_text_window();
  program::open_catalog_file(run.program);
  // 26 is the highest accepted count, so read_catalog goes on to the selection screen and the run
  // stops at its first prompt.
  EXPECT_FALSE(run.run(program::Step{screens::read_catalog}).has_value());
  EXPECT_EQ(run.state().fonts.font_catalog.size(), 26u);
  EXPECT_TRUE(has_text(run.screen(), 6, 26, " 1. FONT-01", 11, 1));
  EXPECT_TRUE(has_text(run.screen(), 18, 26, "13. FONT-13", 11, 1));
  EXPECT_TRUE(has_text(run.screen(), 6, 45, "14. FONT-14", 11, 1));
  EXPECT_TRUE(has_text(run.screen(), 18, 45, "26. FONT-26", 11, 1));
}

TEST(LeadingValue, ReadsTheNumberATextBeginsWith) {
  // Reading stops at the first character that cannot continue the number: "1,5" gives 1 and
  // "2E1E1" gives 20. A text that does not begin with a number gives 0. The product 1e300 * 1e300
  // overflows to infinity, which is the expected result for a huge exponent.
  const struct {
    const char* text;
    double value;
  } cases[] = {{"12", 12},
               {"1 2", 12},
               {"12AB", 12},
               {"1.25", 1.25},
               {"1 . 2 5", 1.25},
               {"3E2", 300},
               {"3e-1", 0.3},
               {"2D1", 20},
               {"4E", 4},
               {"4E-", 4},
               {"5 E + 1", 50},
               {"7.", 7},
               {"0X", 0},
               {"00", 0},
               {"", 0},
               {"X1", 0},
               {"1,5", 1},
               {"2E1E1", 20},
               {"1E99999", 1e300 * 1e300}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(screens::leading_value(c.text), c.value) << '"' << c.text << '"';
  // A tiny value must not collapse to 0, because 0 typed at a prompt means leaving the program.
  EXPECT_GT(screens::leading_value("1E-99999"), 0.0);
}

}  // namespace
