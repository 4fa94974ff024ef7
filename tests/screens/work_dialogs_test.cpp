// The quit and delete questions, the file-deleted box and its honest
// variants, the command shell, and loading new fonts.
#include <filesystem>
#include <string>
#include <vector>

#include "screens/work/dialogs.hpp"
#include "work_fixture.hpp"

namespace work_test {
namespace {

// Corners around 37 dashes make 39 columns, so a box drawn at column 21 ends at column 59. A dash
// is several bytes in UTF-8, so the length of the string is not its width.
std::string box_edge(const char* left, const char* right) {
  std::string out = left;
  for (int i = 0; i < 37; ++i) out += "─";
  return out + right;
}

struct BoxCase {
  const char* key;
  const char* row16;
  const char* row17;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << "key " << c.key;
}

class Question : public WorkScreen, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(Question, StandsOverTheMenuInWhiteOnRedAndOnlyYOrNAnswerIt) {
  type(GetParam().key);
  // The pause makes the keys below arrive once the question is showing. They are then refused for
  // being the wrong keys, not for having been typed too early.
  p.terminal.pause(kAfterTheQuestion);
  for (const std::string& key : {std::string("\x1b"), left_key(), std::string("x"), std::string("\r"),
                                 core::extended_key(core::scan::f11)})
    press(key);
  EXPECT_FALSE(start_with("HI"));
  EXPECT_TRUE(shows(15, 21, box_edge("┌", "┐"), 15, 4));
  EXPECT_TRUE(shows(16, 21, GetParam().row16, 15, 4));
  EXPECT_TRUE(shows(17, 21, GetParam().row17, 15, 4));
  EXPECT_TRUE(shows(18, 21, box_edge("└", "┘"), 15, 4));
  EXPECT_TRUE(core::is_on(state().work.dialog_shown));
  // The refused keys were read and dropped. None is left over to act as a command later.
  EXPECT_EQ(p.terminal.keys_left(), 0u);
  EXPECT_TRUE(shows(2, 2, banner_row(1, "HI"), 15, 1));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Question,
                         ::testing::Values(BoxCase{"Q", "│         DO YOU WANT TO EXIT         │",
                                                   "│         THE PROGRAM?  [Y/N]         │"},
                                           BoxCase{"d", "│    DO YOU WANT TO DELETE THE FILE   │",
                                                   "│    \"BL.TXT\" FROM THE DISK?  [Y/N]   │"}));

class QuitAnswer : public WorkScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuitAnswer, YEndsTheProgramThroughTheClosingScreen) {
  type("Q");
  answer(GetParam());
  type("  ");  // the closing screen waits for a key
  // An empty result, which means still waiting for a key, does not equal 0, so this proves that
  // the program really ended.
  EXPECT_EQ(start_with("HI"), 0);
  EXPECT_EQ(state().work.answer_key, screens::Answer::yes);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitAnswer, ::testing::Values("Y", "y"));

// What stands under the name BL.TXT before the delete: a file, nothing at all, or a folder.
enum class Before { file, nothing, folder };
struct DeleteCase {
  const char* name;
  Before before;
  const char* row16;
  int bg;
  bool deleted;
};

void PrintTo(const DeleteCase& c, std::ostream* os) {
  *os << c.name;
}

class DeleteAnswer : public WorkScreen, public ::testing::WithParamInterface<DeleteCase> {
 protected:
  // Has to run before start_with, because the queued keys delete the file during that call.
  void prepare() {
    if (GetParam().before == Before::file) dir.write("BL.TXT", "OLD\r\n");
    // DEL removes files only: a folder of that name stays.
    if (GetParam().before == Before::folder) std::filesystem::create_directory("BL.TXT");
  }
};

TEST_P(DeleteAnswer, TheBoxSaysWhatHappenedToTheFile) {
  const DeleteCase& c = GetParam();
  prepare();
  type("D");
  answer("y");
  EXPECT_FALSE(start_with("HI"));  // waits on the box
  EXPECT_TRUE(shows(15, 21, box_edge("┌", "┐"), 15, c.bg));
  EXPECT_TRUE(shows(16, 21, c.row16, 15, c.bg));
  EXPECT_TRUE(shows(17, 21, "│      PRESS ANY KEY TO CONTINUE      │", 15, c.bg));
  EXPECT_TRUE(shows(18, 21, box_edge("└", "┘"), 15, c.bg));
  EXPECT_TRUE(shows(23, 1, std::string(14, ' ')));
  // Only the folder is still there afterwards. The file is gone and the missing one was never
  // there.
  EXPECT_EQ(std::filesystem::exists("BL.TXT"), c.before == Before::folder);
  // A real deletion turns later_save_done on although nothing was saved. The other two outcomes
  // leave it off, and this decides whether the next save shows the first-save status.
  EXPECT_EQ(core::is_on(state().later_save_done), c.deleted);
  EXPECT_TRUE(core::is_off(state().first_save_done));
  // DEL is issued in all three cases, even with no file present, so the command alone does not
  // tell the outcome the box reports.
  EXPECT_EQ(p.program.runner.history().back(), "DEL BL.TXT");
}

// After the box the menu comes back over it and the save status stays until
// the next save; after a real deletion that save shows none.
class DeleteThenSave : public DeleteAnswer {};

// Deriving from DeleteAnswer reuses its preparation, while the suite gets its own list of cases.
TEST_P(DeleteThenSave, TheSaveStatusFollowsWhatHappened) {
  prepare();
  type("D");
  answer("y");
  type(" ");
  start_with("HI");
  EXPECT_TRUE(shows(15, 27, "◄──", 12, 1));
  EXPECT_TRUE(shows(16, 27, "LEFT", 11, 1));
  EXPECT_TRUE(shows(24, 11, "IF THE FILE", 12, 1));
  type("S");
  type("HI\r");
  resume();
  // Both sides are truth values: the first-save line must show when there was no file to delete
  // and must be missing after a real deletion.
  EXPECT_EQ(shows(24, 27, "FIRST LINE SAVED AS", 15, 1), !GetParam().deleted);
  // The save started a new file.
  EXPECT_EQ(dir.read("BL.TXT").substr(0, 10), banner_row(1, "HI") + "\r\n");
}

const DeleteCase kDeleted{"there", Before::file, "│            FILE  DELETED            │", 10, true};
const DeleteCase kNoFile{"missing", Before::nothing, "│      NO FILE \"BL.TXT\" TO DELETE     │", 4, false};
const DeleteCase kNotDeleted{"folder", Before::folder, "│     \"BL.TXT\" COULD NOT BE DELETED   │", 4, false};
// The name becomes part of the test's name, so it must be unique within the suite and made of
// letters, digits or underscores.
const auto case_name = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Files, DeleteAnswer, ::testing::Values(kDeleted, kNoFile, kNotDeleted), case_name);
// The folder case is left out because this test goes on to save, and a folder called BL.TXT cannot
// be appended to.
INSTANTIATE_TEST_SUITE_P(Files, DeleteThenSave, ::testing::Values(kDeleted, kNoFile), case_name);

TEST_F(WorkScreen, TheShellGetsACleanScreenAndTheWorkingScreenComesBack) {
  std::string row1_while_running;
  // The row has to be copied while the shell is running, since the working screen is drawn over it
  // afterwards.
  p.program.runner.launcher = [&](const std::vector<std::string>&) {
    row1_while_running = testing_support::text_at(screen(), 1, 1, 40);
    return true;
  };
  // The move puts the banner at offset 4. Finding it at column 5 after the shell shows that the
  // offset came through.
  press(right_key());
  type("z");
  start_with("HI");
  EXPECT_EQ(row1_while_running, "Type EXIT to return to BANNERLY         ");
  // An ASSERT, because back() on an empty history would be undefined.
  ASSERT_FALSE(p.program.runner.history().empty());
  EXPECT_EQ(p.program.runner.history().back(), "");
  EXPECT_TRUE(shows(2, 5, banner_row(1, "HI"), 15, 1));
  EXPECT_TRUE(shows(10, 21, " ╔", 15, 1));
  EXPECT_TRUE(shows(20, 8, "FONT-AA", 11, 1));
  for (core::Flag f : {state().work.shell_done, state().work.shell_sample_due}) EXPECT_FALSE(core::is_on(f));
}

TEST_F(WorkScreen, LeavingTheShellWithAnEmptyLineAsksForALine) {
  type("Z");
  start_with("");
  EXPECT_TRUE(shows(13, 5, "      TYPE LINE AND PRESS ENTER/RETURN --> ", 11, 1));
  EXPECT_TRUE(shows(1, 1, "█▀▀", 11, 1));
  // With no line to show again the flag stays on, unlike in the test above, where both shell flags
  // end up off.
  EXPECT_TRUE(core::is_on(state().work.shell_done));
}

TEST_F(WorkScreen, LoadingNewFontsChoosesAgainFromTheCatalogAndKeepsTheHistory) {
  dir.write("FONTS.DIR",
            " Directory of BANNERS\r\nFONT-AA  DAT     5664 01-02-24\r\nFONT-BB  DAT     5664 01-02-24\r\n"
            "        2 file(s)\r\n+++END\r\n");
  dir.write("FONT-AA.DAT", font_file(1));
  dir.write("FONT-BB.DAT", font_file(2));
  // These values are set before loading so that a reset can be told from a value that was kept.
  // The font key goes from 2 to 0, while the others must come out as they went in.
  state().work.next_tip = screens::NextTip::on2;
  state().work.edit_tip = screens::EditTip::med;
  state().first_save_done = core::Flag::on;
  state().banner.blank_line_mode = banner::BlankLine::down;
  state().fonts.font_key = 2;
  type("L");
  // The second catalogue entry is chosen first, so slot 1 now holds font 2. That is why the banner
  // below is compared with font 2 while the current slot is 1.
  type("2\r1\r");  // this time the second font first
  type("new\r");
  start_with("HI");
  EXPECT_EQ(state().fonts.font_choice.first, 2);
  EXPECT_EQ(state().fonts.font_choice.second, 1);
  EXPECT_EQ(state().fonts.font_key, 0);
  EXPECT_EQ(state().fonts.current_slot, 1);
  EXPECT_EQ(state().banner.line_text, "NEW");
  EXPECT_TRUE(shows(2, 2, banner_row(2, "NEW"), 15, 1));
  EXPECT_TRUE(shows(20, 8, "FONT-BB", 11, 1));
  // Not reset by loading: the tips, the save history and the blank-line mode.
  EXPECT_EQ(state().work.next_tip, screens::NextTip::on2);
  EXPECT_EQ(state().work.edit_tip, screens::EditTip::med);
  EXPECT_TRUE(core::is_on(state().first_save_done));
  EXPECT_EQ(state().banner.blank_line_mode, banner::BlankLine::down);
  EXPECT_EQ(p.terminal.tones().size(), 1u);
}

// A question is answered only by a key pressed after it is asked: "day"
// pasted on a terminal that does not mark pastes opens the delete question,
// and its "ay" was typed before the question showed.
class TypedAhead : public WorkScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(TypedAhead, NeverAnswersAQuestion) {
  const std::string typed = GetParam();
  dir.write("BL.TXT", "OLD\r\n");
  // All keys are queued at once with no pause, so those after the first are already waiting when
  // the question appears.
  type(typed);
  EXPECT_FALSE(start_with("HI"));  // waits on the question
  EXPECT_TRUE(shows(17, 21,
                    typed[0] == 'd' ? "│    \"BL.TXT\" FROM THE DISK?  [Y/N]   │"
                                    : "│         THE PROGRAM?  [Y/N]         │",
                    15, 4));
  EXPECT_EQ(p.terminal.keys_left(), 0u);
  EXPECT_EQ(dir.read("BL.TXT"), "OLD\r\n");
}

// In "dnY" neither the n nor the Y may count: an n that was accepted would close the question, and
// the test expects it to be still open.
INSTANTIATE_TEST_SUITE_P(Pastes, TypedAhead, ::testing::Values("day", "dY", "qy", "qY", "dnY"));

// Elsewhere keys typed ahead still count, and a key after the question answers it.
TEST_F(WorkScreen, KeysTypedAheadStillMoveAndAnAnswerAfterTheQuestionCounts) {
  dir.write("BL.TXT", "OLD\r\n");
  // This move is typed before the screen starts and must still take effect: the banner ends up at
  // column 5, offset 4.
  press(right_key());
  type("d");
  answer("y");
  type(" ");
  EXPECT_FALSE(start_with("HI"));
  EXPECT_TRUE(shows(2, 5, banner_row(1, "HI"), 15, 1));
  EXPECT_FALSE(std::filesystem::exists("BL.TXT"));
}

}  // namespace
}  // namespace work_test
