// The command keys of the working screen: moves, ignored keys, the font
// switch, and the saves with the bytes they leave in BL.TXT.
#include <filesystem>
#include <string>
#include <vector>

#include "support/key_names.hpp"
#include "work_fixture.hpp"

namespace work_test {
namespace {

struct MoveCase {
  std::vector<std::string> keys;
  int offset;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << testing_support::key_names(c.keys) << " to " << c.offset;
}

class Move : public WorkScreen, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Move, PlacesTheBannerAtItsNewOffset) {
  for (const std::string& key : GetParam().keys) press(key);
  start_with("HI");  // 8 columns wide
  const int offset = GetParam().offset;
  EXPECT_EQ(state().banner.offset, offset);
  for (int row = 2; row <= 7; ++row) {
    EXPECT_TRUE(shows(row, offset + 1, banner_row(1, "HI"), 15, 1)) << "row " << row;
    if (offset > 0) {
      EXPECT_TRUE(shows(row, 1, std::string(offset, ' '), -1, 1)) << "row " << row;
    }
  }
  EXPECT_TRUE(shows(25, 1, std::string(80, ' ')));
  EXPECT_TRUE(shows(10, 21, " ╔", 15, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Move,
    ::testing::Values(MoveCase{{"-"}, 1}, MoveCase{{left_key()}, 1}, MoveCase{{right_key()}, 4},
                      MoveCase{{right_key(), right_key()}, 8}, MoveCase{{right_key(), "-"}, 3},
                      MoveCase{std::vector<std::string>(20, right_key()), 71}, MoveCase{{"C"}, 36},
                      MoveCase{{"c"}, 36}, MoveCase{{"M"}, 36}, MoveCase{{"m"}, 36}, MoveCase{{up_key()}, 36},
                      MoveCase{{down_key()}, 36}, MoveCase{{"C", left_key(), left_key()}, 34}));

// Keys that are no command leave the screen and the state alone.
class IgnoredKey : public WorkScreen, public ::testing::WithParamInterface<std::string> {};

TEST_P(IgnoredKey, ChangesNothing) {
  start_with("HI");
  const std::string before = dump();
  const auto commands_before = p.program.runner.history().size();
  press(GetParam());
  EXPECT_FALSE(resume());
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(state().banner.offset, 0);
  EXPECT_EQ(state().banner.line_text, "HI");
  EXPECT_EQ(p.program.runner.history().size(), commands_before);
  EXPECT_EQ(p.terminal.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, IgnoredKey,
    ::testing::Values(core::extended_key(core::scan::home), core::extended_key(core::scan::end),
                      core::extended_key(core::scan::page_up), core::extended_key(core::scan::page_down),
                      core::extended_key(core::scan::ins), core::extended_key(core::scan::del),
                      core::extended_key(core::scan::f11), core::extended_key(core::scan::ctrl_left),
                      core::extended_key(core::scan::alt_a), "X", "x", "O", "H", "!", "\x1b", "\r", " ", "3",
                      std::string(1, '\x9c')));

// A plain key not in the table leaves command number 0; an extended key that
// is no arrow is dropped before the table and leaves the last number.
TEST_F(WorkScreen, TheCommandNumberIsThePlainKeysPlaceOrZero) {
  const struct {
    std::vector<std::string> keys;
    int command_number;
  } cases[] = {
      {{right_key()}, 9}, {{right_key(), "x"}, 0}, {{right_key(), core::extended_key(core::scan::home)}, 9},
      {{"-"}, 8},         {{"m", "W"}, 11},  // the hidden sequence is no command
  };
  start_with("HI");
  for (const auto& c : cases) {
    for (const std::string& key : c.keys) press(key);
    resume();
    EXPECT_EQ(state().work.command_number, c.command_number) << testing_support::key_names(c.keys);
  }
}

TEST_F(WorkScreen, AFontKeySwitchesFontsWithoutRedrawingTheMenu) {
  start_with("HI");
  core::TextScreen& s = p.program.screen;
  s.print_at(12, 55, "#");  // inside the menu box: only a full redraw would wipe it
  type("2");
  EXPECT_FALSE(resume());
  EXPECT_EQ(state().fonts.font_key, 2);
  EXPECT_EQ(state().fonts.current_slot, 2);
  EXPECT_EQ(state().fonts.name_index, 2);
  EXPECT_FALSE(core::is_on(state().work.switch_render));
  EXPECT_TRUE(shows(2, 2, banner_row(2, "HI"), 15, 1));
  EXPECT_EQ(state().banner.banner_width, 12);
  EXPECT_TRUE(shows(20, 8, "FONT-BB", 11, 1));
  EXPECT_TRUE(shows(12, 55, "#"));

  // The font in use again: nothing at all happens.
  s.print_at(3, 70, "#");
  const std::string before = dump();
  type("2");
  resume();
  EXPECT_EQ(dump(), before);

  type("1");
  resume();
  EXPECT_EQ(state().fonts.current_slot, 1);
  EXPECT_TRUE(shows(2, 2, banner_row(1, "HI"), 15, 1));
  EXPECT_TRUE(shows(2, 10, "    ", -1, 1));
  EXPECT_TRUE(shows(3, 70, " "));
  EXPECT_TRUE(shows(20, 8, "FONT-AA", 11, 1));
}

TEST_F(WorkScreen, TheFirstOneAfterLoadingRendersAgainInSlotOne) {
  ASSERT_EQ(state().fonts.font_key, 0);
  type("M");  // a move, so a rendering can be seen to set the offset back
  start_with("HI");
  ASSERT_EQ(state().banner.offset, 36);
  type("1");
  resume();
  EXPECT_EQ(state().fonts.font_key, 1);
  EXPECT_EQ(state().banner.offset, 0);
  EXPECT_TRUE(shows(2, 2, banner_row(1, "HI"), 15, 1));
}

TEST_F(WorkScreen, SavingShowsTheSavedBoxAndTheNextLineScreen) {
  type("s");
  start_with("HI");
  EXPECT_TRUE(core::is_on(state().first_save_done));
  EXPECT_FALSE(core::is_on(state().later_save_done));
  EXPECT_EQ(state().banner.blank_line_mode, banner::BlankLine::down);
  EXPECT_TRUE(shows(7, 36, "┌───────┐", 10, 1));
  EXPECT_TRUE(shows(8, 36, "│ SAVED │", 10, 1));
  EXPECT_TRUE(shows(9, 36, "└───────┘ ", 10, 1));
  // The saved line stays visible above the box while the next one is typed.
  EXPECT_TRUE(shows(2, 2, banner_row(1, "HI"), 15, 1));
  EXPECT_TRUE(shows(13, 2, " TYPE NEXT LINE AND PRESS ENTER/RETURN ──> ", 11, 1));
  EXPECT_TRUE(shows(14, 45, "1--------11---------22", 11, 1));
  EXPECT_FALSE(dir.read("BL.TXT").empty());
}

TEST_F(WorkScreen, TheSaveStatusMovesOnWithEachSave) {
  type("S");
  type("AB\r");
  start_with("HI");
  EXPECT_TRUE(shows(24, 27, "FIRST LINE SAVED AS \"BL.TXT\" ", 15, 1));
  EXPECT_TRUE(shows(25, 23, "FURTHER SAVES ARE ADDED TO SAME FILE", 15, 1));
  type("S");
  type("CD\r");
  resume();
  EXPECT_TRUE(core::is_on(state().later_save_done));
  EXPECT_TRUE(shows(24, 1, std::string(80, ' ')));
  EXPECT_TRUE(shows(25, 1, std::string(80, ' ')));
}

// One save's bytes for a line of slot 1 at an offset.
std::string saved(std::string_view text, int offset, bool blank_line) {
  const std::string indent(std::max(offset - 1, 0), ' ');
  std::string out;
  for (int row = 1; row <= 6; ++row) out += indent + banner_row(1, text) + "\r\n";
  return blank_line ? out + "\r\n" : out;
}

TEST_F(WorkScreen, BlTxtHoldsEverySaveWithItsOffsetAndSeparator) {
  type("S");  // HI at 0, with the blank line
  type("AB\r");
  press(right_key());
  press(right_key());
  type("0");  // AB at 8, no blank line
  type("AB\r");
  type("S");  // after 0, S has it again
  type("\r");
  type("S");  // the empty line
  type("HI\r");
  type("C");
  type("S");  // centred at 36
  type("HI\r");
  start_with("HI");
  const std::string expected =
      saved("HI", 0, true) + saved("AB", 8, false) + saved("AB", 0, true) + "\r\n" + saved("HI", 36, true);
  EXPECT_EQ(dir.read("BL.TXT"), expected);

  type("D");
  answer("Y");
  type(" ");
  resume();
  EXPECT_FALSE(std::filesystem::exists("BL.TXT"));
  // The next save starts a new file.
  type("M");
  type("S");
  resume();
  EXPECT_EQ(dir.read("BL.TXT"), saved("HI", 36, true));
}

TEST_F(WorkScreen, ASaveThatCannotBeWrittenKeepsTheBannerAndSaysWhy) {
  std::filesystem::create_directory("BL.TXT");  // nothing can be appended to a folder
  press(right_key());
  type("0");
  start_with("HI");
  // Still on the working screen, banner where it was, nothing counted as saved.
  EXPECT_EQ(state().banner.offset, 4);
  EXPECT_TRUE(shows(2, 5, banner_row(1, "HI"), 15, 1));
  EXPECT_TRUE(shows(8, 36, "▄▄▄▄▄▄▄▄▄", 11, 1));
  EXPECT_TRUE(core::is_off(state().first_save_done));
  EXPECT_EQ(state().later_save_done, core::Flag::empty);
  EXPECT_NE(state().banner.blank_line_mode, banner::BlankLine::up);
  EXPECT_NE(state().work.save_failure, banner::SaveError::none);
  const std::string row24 = testing_support::text_at(screen(), 24, 1, 80);
  EXPECT_NE(
      row24.find("BL.TXT NOT SAVED: " + std::string(banner::save_error_text(state().work.save_failure))),
      std::string::npos)
      << dump();
  const auto at = static_cast<int>(row24.find("BL.TXT")) + 1;
  EXPECT_TRUE(shows(24, at, "BL.TXT NOT SAVED", 12, 1));
  EXPECT_NE(testing_support::text_at(screen(), 25, 1, 80), std::string(80, ' '));

  // The notice outlives a redraw of the whole screen until a save succeeds.
  type("V");
  type(" ");
  resume();
  EXPECT_NE(testing_support::text_at(screen(), 24, 1, 80).find("BL.TXT NOT SAVED"), std::string::npos);

  // Room again: S saves the same banner, with the blank line, and the status moves on.
  std::filesystem::remove("BL.TXT");
  type("S");
  resume();
  EXPECT_EQ(dir.read("BL.TXT"), saved("HI", 4, true));
  EXPECT_TRUE(core::is_on(state().first_save_done));
  EXPECT_EQ(state().work.save_failure, banner::SaveError::none);
}

// A file with text after an end mark is not written to, and the working
// screen says why as it does for any save that fails.
TEST_F(WorkScreen, ASaveRefusedForTextAfterAnEndMarkSaysSo) {
  const std::string before =
      "OLD\r\n\x1A"
      "after\r\n";
  dir.write("BL.TXT", before);
  type("S");
  start_with("HI");
  EXPECT_EQ(state().work.save_failure, banner::SaveError::text_after_end_mark);
  EXPECT_NE(testing_support::text_at(screen(), 24, 1, 80)
                .find("BL.TXT NOT SAVED: BL.TXT HAS TEXT AFTER AN END MARK"),
            std::string::npos)
      << dump();
  EXPECT_TRUE(core::is_off(state().first_save_done));
  EXPECT_EQ(dir.read("BL.TXT"), before);
}

}  // namespace
}  // namespace work_test
