// One whole road of the working screen in a real terminal: the first line,
// a save, the next line, a move, a save with 0, viewing and deleting BL.TXT,
// and quitting; the screen and the bytes of BL.TXT checked on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "screens/work_fixture.hpp"
#include "support/temp_dir.hpp"
#include "support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::build_dir;
using testing_support::TempDir;
using testing_support::TmuxSession;
using work_test::banner_row;

// One save's bytes for a line of the first font at an offset.
std::string saved(const std::string& text, int offset, bool blank_line) {
  const std::string indent(std::max(offset - 1, 0), ' ');
  std::string out;
  for (int row = 1; row <= 6; ++row) out += indent + banner_row(1, text) + "\r\n";
  return blank_line ? out + "\r\n" : out;
}

// ANSI colours of the terminal for the PC colours used here.
constexpr int kAnsiRed = 1, kAnsiGreen = 2, kAnsiBlue = 4, kAnsiLightRed = 9;

// The working screen's menu line, at row 22, column 24.
const char* const kWorkMenu = "<D>ELETE    <Z>DOS-SHELL   <Q>UIT";

// Why the program cannot be run in a terminal here; empty when it can.
std::string why_not_run() {
  if (auto why = testing_support::tmux_missing_reason(); !why.empty()) return why;
  if (!fs::exists(build_dir() / "bannerly")) return "the program is not built in " + build_dir().string();
  return "";
}

void write_the_two_fonts(TempDir& folder) {
  folder.write("FONT-AA.DAT", work_test::font_file(1));
  folder.write("FONT-BB.DAT", work_test::font_file(2));
}

// From the title to the working screen: the fonts 1 and 2, and the line "hello".
void reach_the_working_screen(TmuxSession& tmux) {
  ASSERT_TRUE(tmux.wait_for_text("<R>UN PROGRAM")) << tmux.dump();
  tmux.send_keys({"r"});
  for (const char* typed : {"1", "2", "hello"}) {
    ASSERT_TRUE(tmux.wait_for_text(typed[0] == '1' ? "FONT DATA FILES ON THIS DISK" : "PRESS"))
        << tmux.dump();
    tmux.send_text(typed);
    tmux.send_keys({"Enter"});
  }
  ASSERT_TRUE(tmux.wait_for_text_at(22, 24, kWorkMenu)) << tmux.dump();
}

// The program started in a folder of two small fonts, in an 80x25 pane.
class WorkRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto why = why_not_run(); !why.empty()) GTEST_SKIP() << why;
    write_the_two_fonts(folder);
    tmux.emplace(folder.path(), "'" + (build_dir() / "bannerly").string() + "'; echo \"ENDED $?\"; sleep 60");
  }

  // From the title to the first-line screen, with the fonts 1 and 2.
  void choose_the_two_fonts() {
    tmux->send_keys({"r"});
    ASSERT_TRUE(tmux->wait_for_text("FONT DATA FILES ON THIS DISK")) << tmux->dump();
    tmux->send_text("1");
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("SECOND")) << tmux->dump();
    tmux->send_text("2");
    tmux->send_keys({"Enter"});
  }

  TempDir folder{false};
  std::optional<TmuxSession> tmux;
};

TEST_F(WorkRoad, FirstLineSaveMoveViewDeleteAndQuit) {
  ASSERT_TRUE(tmux->wait_for_text("<R>UN PROGRAM")) << tmux->dump();
  ASSERT_NO_FATAL_FAILURE(choose_the_two_fonts());

  // The first line, typed in lower case.
  ASSERT_TRUE(tmux->wait_for_text("TYPE FIRST LINE AND PRESS")) << tmux->dump();
  tmux->send_text("hello");
  tmux->send_keys({"Enter"});
  ASSERT_TRUE(tmux->wait_for_text_at(12, 28, "<S>AVE  (TEXT ON DISPLAY)")) << tmux->dump();
  EXPECT_EQ(tmux->text_at(2, 2, 20), banner_row(1, "HELLO"));
  EXPECT_EQ(tmux->text_at(20, 8, 7), "FONT-AA");
  const auto menu = tmux->cells();
  EXPECT_EQ(menu[11][28].fg, kAnsiLightRed) << "the S of SAVE";
  EXPECT_EQ(menu[11][28].bg, kAnsiBlue);

  // S: the SAVED box and the first tip, then the next line.
  tmux->send_keys({"s"});
  ASSERT_TRUE(tmux->wait_for_text_at(8, 36, "│ SAVED │")) << tmux->dump();
  EXPECT_EQ(tmux->text_at(24, 26, 28), "TO CREATE A BLANK LINE PRESS");
  tmux->send_text("hi");
  tmux->send_keys({"Enter"});
  ASSERT_TRUE(tmux->wait_for_text_at(24, 27, "FIRST LINE SAVED AS \"BL.TXT\"")) << tmux->dump();
  EXPECT_EQ(tmux->text_at(25, 23, 36), "FURTHER SAVES ARE ADDED TO SAME FILE");
  EXPECT_EQ(folder.read("BL.TXT"), saved("HELLO", 0, true));

  // A coarse move right, then 0: saved four columns in, without the blank line.
  tmux->send_keys({"Right"});
  ASSERT_TRUE(tmux->wait_for_text_at(2, 5, banner_row(1, "HI"))) << tmux->dump();
  EXPECT_EQ(tmux->text_at(2, 1, 4), "    ");
  tmux->send_keys({"0"});
  ASSERT_TRUE(tmux->wait_for_text_at(24, 27, "REMEMBER - EACH LINE SAVED IS")) << tmux->dump();
  EXPECT_EQ(folder.read("BL.TXT"), saved("HELLO", 0, true) + saved("HI", 4, false));
  tmux->send_text("ok");
  tmux->send_keys({"Enter"});
  ASSERT_TRUE(tmux->wait_for_text_at(2, 2, banner_row(1, "OK"))) << tmux->dump();

  // V: the file on a cleared screen, then the working screen again.
  tmux->send_keys({"v"});
  ASSERT_TRUE(tmux->wait_for_text_at(25, 18, "PRESS ANY KEY TO RESUME OPERATION OF BANNERLY"))
      << tmux->dump();
  EXPECT_EQ(tmux->text_at(1, 1, 20), banner_row(1, "HELLO"));
  tmux->send_keys({"Space"});
  // Not moved since its rendering: drawn again from column 1.
  ASSERT_TRUE(tmux->wait_for_text_at(2, 1, banner_row(1, "OK"))) << tmux->dump();
  ASSERT_TRUE(tmux->wait_for_text_at(22, 24, kWorkMenu)) << tmux->dump();

  // D, Y: the file is gone and the box says so in white on green.
  tmux->send_keys({"d"});
  ASSERT_TRUE(tmux->wait_for_text("DO YOU WANT TO DELETE THE FILE")) << tmux->dump();
  EXPECT_EQ(tmux->cells()[15][21].bg, kAnsiRed);
  tmux->send_keys({"y"});
  ASSERT_TRUE(tmux->wait_for_text_at(16, 21, "│            FILE  DELETED            │")) << tmux->dump();
  EXPECT_EQ(tmux->cells()[15][30].bg, kAnsiGreen);
  EXPECT_FALSE(fs::exists(folder.path() / "BL.TXT"));
  tmux->send_keys({"Space"});
  ASSERT_TRUE(tmux->wait_for_text_at(15, 27, "◄──          ↓          ──►")) << tmux->dump();
  EXPECT_EQ(tmux->text_at(2, 1, 8), banner_row(1, "OK"));

  // Q, Y: the closing screen, a key, and the program ends with status 0.
  tmux->send_keys({"q"});
  ASSERT_TRUE(tmux->wait_for_text("DO YOU WANT TO EXIT")) << tmux->dump();
  tmux->send_keys({"y"});
  ASSERT_TRUE(tmux->wait_for_text("THANK YOU FOR USING")) << tmux->dump();
  tmux->send_keys({"Space"});
  ASSERT_TRUE(tmux->wait_for_text("ENDED 0")) << tmux->dump();
  EXPECT_FALSE(fs::exists(folder.path() / "BL.TXT"));
  EXPECT_FALSE(fs::exists(folder.path() / "FONTS.DIR"));
}

// The other command keys, one after another, each with what it shows.
struct KeyStep {
  std::vector<std::string> keys;  // tmux key names
  std::string typed;              // then typed as text, followed by Enter
  int row;
  int column;
  std::string shows;
};

// A line feed ends the line as Enter does, on the first-line and the
// next-line screens: Ctrl+J typed, and one inside a paste on a terminal that
// does not mark pastes.
TEST_F(WorkRoad, ALineFeedEndsTheLine) {
  ASSERT_TRUE(tmux->wait_for_text("<R>UN PROGRAM")) << tmux->dump();
  ASSERT_NO_FATAL_FAILURE(choose_the_two_fonts());
  ASSERT_TRUE(tmux->wait_for_text("TYPE FIRST LINE AND PRESS")) << tmux->dump();
  tmux->send_text("hello");
  tmux->send_keys({"C-j"});
  ASSERT_TRUE(tmux->wait_for_text_at(2, 2, banner_row(1, "HELLO"))) << tmux->dump();
  tmux->send_keys({"s"});
  ASSERT_TRUE(tmux->wait_for_text_at(8, 36, "│ SAVED │")) << tmux->dump();
  // All at once with a real LF, as an unmarked paste of a line comes.
  tmux->send_text("hi\n");
  ASSERT_TRUE(tmux->wait_for_text_at(2, 2, banner_row(1, "HI"))) << tmux->dump();
  EXPECT_TRUE(tmux->wait_for_text_at(22, 24, kWorkMenu)) << tmux->dump();
}

TEST_F(WorkRoad, EveryOtherCommandKeyInTurn) {
  const std::string hello1 = banner_row(1, "HELLO"), hello2 = work_test::banner_row(2, "HELLO");
  const KeyStep steps[] = {
      {{"r"}, "", 0, 0, "FONT DATA FILES ON THIS DISK"},
      {{}, "1", 0, 0, "SECOND"},
      {{}, "2", 0, 0, "TYPE FIRST LINE AND PRESS"},
      {{}, "hello", 2, 2, hello1},
      {{"2"}, "", 2, 2, hello2},
      {{}, "", 20, 8, "FONT-BB"},
      {{"1"}, "", 2, 2, hello1 + "          "},
      {{"Up"}, "", 2, 31, hello1},  // 20 columns centred: offset 30
      {{"-"}, "", 2, 30, hello1},
      {{"Left"}, "", 2, 29, hello1},
      {{"Down"}, "", 2, 31, hello1},
      {{"Left"}, "", 2, 30, hello1},
      {{"c"}, "", 2, 31, hello1},
      {{"Left"}, "", 2, 30, hello1},
      {{"m"}, "", 2, 31, hello1},
      {{"e"}, "", 8, 36, "│  EDIT  │"},
      {{}, "ab", 2, 2, banner_row(1, "AB")},
      {{"z"}, "", 1, 1, "Type EXIT to return to BANNERLY"},
      {{}, "exit", 2, 1, banner_row(1, "AB")},
      {{}, "", 22, 24, kWorkMenu},
      {{"w", "h", "o"}, "", 2, 12, " ☼ ☼ ☼"},
      {{"Space"}, "", 2, 12, "          "},
      {{"q"}, "", 16, 21, "│         DO YOU WANT TO EXIT         │"},
      {{"n"}, "", 16, 27, "LEFT       CENTER      RIGHT"},
      {{"l"}, "", 0, 0, "FONT DATA FILES ON THIS DISK"},
      {{}, "2", 0, 0, "SECOND"},
      {{}, "1", 0, 0, "TYPE FIRST LINE AND PRESS"},
      {{}, "hello", 2, 2, hello2},  // slot 1 now holds the second file's font
      {{}, "", 20, 8, "FONT-BB"},
  };
  ASSERT_TRUE(tmux->wait_for_text("<R>UN PROGRAM")) << tmux->dump();
  for (const KeyStep& step : steps) {
    if (!step.keys.empty()) tmux->send_keys(step.keys);
    if (!step.typed.empty()) {
      tmux->send_text(step.typed);
      tmux->send_keys({"Enter"});
    }
    const bool shown = step.row == 0 ? tmux->wait_for_text(step.shows)
                                     : tmux->wait_for_text_at(step.row, step.column, step.shows);
    ASSERT_TRUE(shown) << step.shows << "\n" << tmux->dump();
  }
  tmux->send_keys({"q"});
  ASSERT_TRUE(tmux->wait_for_text("DO YOU WANT TO EXIT")) << tmux->dump();
  tmux->send_keys({"y"});
  ASSERT_TRUE(tmux->wait_for_text("THANK YOU FOR USING")) << tmux->dump();
  tmux->send_keys({"Space"});
  ASSERT_TRUE(tmux->wait_for_text("ENDED 0")) << tmux->dump();
}

// Pasted text never acts as command keys: two lines pasted on the first-line
// screen type the first and drop the second, and a paste on the working
// screen does nothing.
TEST_F(WorkRoad, PastedLinesAreTypedNotObeyed) {
  ASSERT_TRUE(tmux->wait_for_text("<R>UN PROGRAM")) << tmux->dump();
  tmux->paste("r");  // ignored on the title
  ASSERT_NO_FATAL_FAILURE(choose_the_two_fonts());
  ASSERT_TRUE(tmux->wait_for_text("TYPE FIRST LINE AND PRESS")) << tmux->dump();
  tmux->paste("hello\ns\n");
  ASSERT_TRUE(tmux->wait_for_text("hello")) << tmux->dump();
  tmux->send_text("!");
  ASSERT_TRUE(tmux->wait_for_text("hello!")) << tmux->dump();
  EXPECT_TRUE(tmux->wait_for_text("TYPE FIRST LINE AND PRESS", 0)) << "the paste was submitted\n"
                                                                   << tmux->dump();
  tmux->send_keys({"BSpace", "Enter"});
  ASSERT_TRUE(tmux->wait_for_text_at(12, 28, "<S>AVE  (TEXT ON DISPLAY)")) << tmux->dump();
  EXPECT_EQ(tmux->text_at(2, 2, 20), banner_row(1, "HELLO"));

  tmux->paste("s");
  tmux->send_keys({"Right"});
  ASSERT_TRUE(tmux->wait_for_text_at(2, 5, banner_row(1, "HELLO"))) << tmux->dump();
  EXPECT_FALSE(fs::exists(folder.path() / "BL.TXT"));
  tmux->send_keys({"s"});
  ASSERT_TRUE(tmux->wait_for_text_at(8, 36, "│ SAVED │")) << tmux->dump();
  EXPECT_EQ(folder.read("BL.TXT"), saved("HELLO", 4, true));
}

// Z starts the shell on a cleared screen, white on black, under its hint on
// row 1, whatever the terminal showed before the program or a first shell.
TEST(ShellEscape, StartsOnAClearedScreenUnderItsHint) {
  if (const auto why = why_not_run(); !why.empty()) GTEST_SKIP() << why;
  TempDir folder(false);
  write_the_two_fonts(folder);
  TmuxSession tmux(folder.path(),
                   "for i in 1 2 3 4 5 6 7 8 9 10; do echo BEFORE THE PROGRAM $i; done; "
                   "env -u COMSPEC SHELL=/bin/sh PS1='$ ' '" +
                       (build_dir() / "bannerly").string() + "'; echo \"ENDED $?\"; sleep 60");
  ASSERT_NO_FATAL_FAILURE(reach_the_working_screen(tmux));
  for (int shell = 1; shell <= 2; ++shell) {
    SCOPED_TRACE(shell);
    tmux.send_keys({"z"});
    ASSERT_TRUE(tmux.wait_for_text_at(2, 1, "$ ")) << tmux.dump();
    const auto rows = tmux.rows();
    EXPECT_EQ(rows[0], "Type EXIT to return to BANNERLY" + std::string(49, ' ')) << tmux.dump();
    for (int r = 3; r <= 25; ++r) EXPECT_EQ(rows[r - 1], std::string(80, ' ')) << r << "\n" << tmux.dump();
    const auto cells = tmux.cells();
    for (const auto& [row, column] : {std::pair{0, 0}, {0, 60}, {12, 40}, {24, 79}}) {
      EXPECT_EQ(cells[row][column].bg, 0) << row + 1 << "," << column + 1;
      if (column == 0) {
        EXPECT_EQ(cells[row][column].fg, 15) << row + 1;
      }
    }
    tmux.send_text("echo FIRST SHELL");
    tmux.send_keys({"Enter"});
    ASSERT_TRUE(tmux.wait_for_text_at(3, 1, "FIRST SHELL")) << tmux.dump();
    tmux.send_text("EXIT");
    tmux.send_keys({"Enter"});
    ASSERT_TRUE(tmux.wait_for_text_at(22, 24, kWorkMenu)) << tmux.dump();
  }
}

// After a shell escape the program ends on a cleared screen: nothing of the
// shell's transcript stays behind. Without one, the terminal shows again what
// it showed before the program.
TEST(ShellEscape, TheProgramEndsOnAClearedScreenOnlyAfterAShell) {
  if (const auto why = why_not_run(); !why.empty()) GTEST_SKIP() << why;
  TempDir folder(false);
  write_the_two_fonts(folder);
  for (const bool shell : {true, false}) {
    SCOPED_TRACE(shell ? "after a shell" : "without one");
    TmuxSession tmux(folder.path(), "echo BEFORE THE PROGRAM; env -u COMSPEC SHELL=/bin/sh PS1='$ ' '" +
                                        (build_dir() / "bannerly").string() +
                                        "'; echo \"ENDED $?\"; sleep 60");
    ASSERT_NO_FATAL_FAILURE(reach_the_working_screen(tmux));
    if (shell) {
      tmux.send_keys({"z"});
      ASSERT_TRUE(tmux.wait_for_text_at(2, 1, "$ ")) << tmux.dump();
      tmux.send_text("echo IN THE SHELL");
      tmux.send_keys({"Enter"});
      ASSERT_TRUE(tmux.wait_for_text_at(3, 1, "IN THE SHELL")) << tmux.dump();
      tmux.send_text("EXIT");
      tmux.send_keys({"Enter"});
      ASSERT_TRUE(tmux.wait_for_text_at(22, 24, kWorkMenu)) << tmux.dump();
    }
    tmux.send_keys({"q"});
    ASSERT_TRUE(tmux.wait_for_text("DO YOU WANT TO EXIT")) << tmux.dump();
    tmux.send_keys({"y"});
    ASSERT_TRUE(tmux.wait_for_text("PRESS ANY KEY")) << tmux.dump();
    tmux.send_keys({"Space"});
    ASSERT_TRUE(tmux.wait_for_text("ENDED 0")) << tmux.dump();
    const std::string text = tmux.joined_text();
    EXPECT_EQ(text.find("Type EXIT to return to BANNERLY"), std::string::npos) << tmux.dump();
    EXPECT_EQ(text.find("IN THE SHELL"), std::string::npos) << tmux.dump();
    EXPECT_EQ(text.find("BEFORE THE PROGRAM") == std::string::npos, shell) << tmux.dump();
  }
}

// On a terminal that does not mark pastes, a pasted "day" is three keys: D
// asks whether to delete BL.TXT, and the "ay" typed before the question
// showed does not answer it. Nor does a pasted "qy" end the program, nor a
// paste that comes after the question.
TEST(PlainPaste, NeverAnswersTheDeleteOrQuitQuestion) {
  if (const auto why = why_not_run(); !why.empty()) GTEST_SKIP() << why;
  TempDir folder(false);
  write_the_two_fonts(folder);
  folder.write("BL.TXT", "OLD\r\n");
  TmuxSession tmux(folder.path(),
                   "TERM=vt100 '" + (build_dir() / "bannerly").string() + "'; echo \"ENDED $?\"; sleep 60");
  ASSERT_NO_FATAL_FAILURE(reach_the_working_screen(tmux));
  const struct {
    const char* pasted;
    const char* question;
  } pastes[] = {{"day", "DO YOU WANT TO DELETE THE FILE"}, {"qy", "DO YOU WANT TO EXIT"}};
  for (const auto& paste : pastes) {
    SCOPED_TRACE(paste.pasted);
    tmux.plain_paste(paste.pasted);
    ASSERT_TRUE(tmux.wait_for_text(paste.question)) << tmux.dump();
    // Still asking once the keys have long been read.
    EXPECT_FALSE(tmux.wait_for_text("ENDED", 1)) << tmux.dump();
    EXPECT_FALSE(tmux.wait_for_text("FILE  DELETED", 0)) << tmux.dump();
    EXPECT_EQ(folder.read("BL.TXT"), "OLD\r\n");
    tmux.send_keys({"n"});
    ASSERT_TRUE(tmux.wait_for_text_at(16, 27, "LEFT       CENTER      RIGHT")) << tmux.dump();
  }
  // Pasted after the question is drawn, a burst is dropped whole and the
  // question stays; a key pressed on its own then answers it.
  const struct {
    const char* key;
    const char* question;
    const char* pasted;
  } asked[] = {{"d", "DO YOU WANT TO DELETE THE FILE", "day"},
               {"d", "DO YOU WANT TO DELETE THE FILE", "yy"},
               {"q", "DO YOU WANT TO EXIT", "qy"}};
  for (const auto& ask : asked) {
    SCOPED_TRACE(ask.pasted);
    tmux.send_keys({ask.key});
    ASSERT_TRUE(tmux.wait_for_text(ask.question)) << tmux.dump();
    tmux.send_text(ask.pasted);
    EXPECT_FALSE(tmux.wait_for_text("ENDED", 1)) << tmux.dump();
    EXPECT_FALSE(tmux.wait_for_text("FILE  DELETED", 0)) << tmux.dump();
    EXPECT_TRUE(tmux.wait_for_text(ask.question, 0)) << tmux.dump();
    EXPECT_EQ(folder.read("BL.TXT"), "OLD\r\n");
    tmux.send_keys({"n"});
    ASSERT_TRUE(tmux.wait_for_text_at(16, 27, "LEFT       CENTER      RIGHT")) << tmux.dump();
  }
  tmux.send_keys({"q"});
  ASSERT_TRUE(tmux.wait_for_text("DO YOU WANT TO EXIT")) << tmux.dump();
  tmux.send_keys({"y"});
  EXPECT_TRUE(tmux.wait_for_text("THANK YOU FOR USING")) << tmux.dump();
}

}  // namespace
