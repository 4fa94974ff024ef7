// The closing screen and the limit screen: their texts and colours, the
// catalog deleted before the key wait, and the two different ways they end.
#include "screens/startup/closing.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/keyboard.hpp"
#include "fonts/catalog.hpp"
#include "program/spine.hpp"
#include "screens/startup/catalog_reading.hpp"
#include "support/screen_check.hpp"
#include "support/scripted_program.hpp"
#include "support/temp_dir.hpp"

using testing_support::has_text;
using testing_support::ScriptedProgram;
using testing_support::TempDir;

namespace {

// Eighty blanks make one full row, so a match at column 1 proves the row is empty from edge to
// edge.
const std::string kBlankRow(80, ' ');

// The members are built in order, so the directory exists before the program and is removed after
// it. A fresh Ending for each run keeps files, keys and command history from leaking between
// cases.
struct Ending {
  TempDir dir;
  ScriptedProgram run;
  Ending() {
    dir.write("FONTS.DIR", "+++END\r\n");
    run.state().failure_armed = true;
    run.program.screen.reset_text_window();
  }
  // Asks the disk itself, so a DEL that was recorded but removed no file would still be noticed.
  bool catalog_exists() const { return std::filesystem::exists(dir.path() / "FONTS.DIR"); }
  const std::vector<std::string>& history() const { return run.program.runner.history(); }
};

TEST(ExitScreen, ShowsItsTextsAndDeletesTheCatalogBeforeTheKey) {
  Ending e;
  // With no key scripted, the run stops at the key wait and returns no exit status. Whatever is
  // checked next had therefore happened before any key, which is what proves the order of deletion
  // and waiting.
  EXPECT_FALSE(e.run.run(program::Step{screens::exit_screen}).has_value()) << "waits for a key";
  EXPECT_EQ(e.history(), std::vector<std::string>{"DEL FONTS.DIR"});
  EXPECT_FALSE(e.catalog_exists());
  const struct {
    int row, column;
    const char* text;
    int fg, bg;
  } expected[] = {
      {3, 22, "THANK YOU FOR USING ZEPHRAN'S BANNERLY", 11, 1},
      {6, 29, "IF YOU SAVED YOUR FILE", 11, 1},
      {7, 24, "IT WILL BE FOUND ON YOUR DISK AS", 11, 1},
      {8, 35, "▄▄▄▄▄▄▄▄▄▄", 3, 1},
      {9, 35, "  BL.TXT  ", 31, 3},
      {10, 35, "▀▀▀▀▀▀▀▀▀▀", 3, 1},
      {11, 15, "IT MAY BE VIEWED WITH THE \"TYPE\" COMMAND AND MAY BE", 11, 1},
      {12, 23, "INCORPORATED INTO ASCII TEXT FILES", 11, 1},
      {14, 14, "RENAME THE FILE TO AVOID APPENDING FUTURE FILES TO IT", 11, 1},
      {22, 24, "THE \"SPLENDOUR\" MODE IS INCLUDED TO", 7, 1},
      {25, 35, "PRESS ANY KEY", 15, 1},
      {1, 1, kBlankRow.c_str(), -1, 1},
  };
  const core::TextScreen& s = e.run.screen();
  for (const auto& x : expected) EXPECT_TRUE(has_text(s, x.row, x.column, x.text, x.fg, x.bg));
  // The slogan and the two free lines start at their columns and fit their rows.
  const struct {
    // These lines are checked by position and colour, not wording, so their text may change as
    // long as it keeps its place.
    int row, column;
  } free_lines[] = {{4, 24}, {19, 24}, {20, 20}};
  for (const auto& f : free_lines) {
    // A blank just before the start column and a character on it fix the start: for row 4, column
    // 23 is empty and column 24 is not.
    EXPECT_TRUE(has_text(s, f.row, f.column - 1, " ", -1, 1));
    EXPECT_NE(s.cell(f.row, f.column).code, ' ') << f.row;
    EXPECT_EQ(s.cell(f.row, f.column).fg, 11);
    // Columns 75 to 80 must be blank, so a longer text may reach column 74 at most.
    EXPECT_TRUE(has_text(s, f.row, 75, "      ", -1, 1)) << f.row;
  }
}

TEST(ExitScreen, LooksTheSameWhenTheCatalogIsAlreadyGone) {
  Ending with_catalog;
  // Neither run gets a key, so both stop with the closing texts still up and the comparison is not
  // between two cleared screens.
  with_catalog.run.run(program::Step{screens::exit_screen});
  Ending without;
  std::filesystem::remove(without.dir.path() / "FONTS.DIR");
  without.run.run(program::Step{screens::exit_screen});
  EXPECT_EQ(without.history(), std::vector<std::string>{"DEL FONTS.DIR"});
  // ASSERT leaves at the first differing cell; otherwise one shifted row could print a full dump
  // for each of up to 2000 cells.
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column)
      ASSERT_EQ(without.run.screen().cell(row, column), with_catalog.run.screen().cell(row, column))
          << row << "," << column << "\n"
          << testing_support::dump(without.run.screen());
}

TEST(ExitScreen, AnyKeyIsTakenAndShutDownEndsTheProgram) {
  // A letter, Enter and an extended key cover the different kinds of key; the empty read
  // afterwards shows that the extended one was consumed whole.
  for (const std::string& key : {std::string("q"), std::string("\r"), core::extended_key(core::scan::up)}) {
    Ending e;
    e.run.terminal.press(key);
    EXPECT_EQ(e.run.run(program::Step{screens::exit_screen}), 0);
    EXPECT_EQ(e.run.program.keyboard.read_key(), "");
    EXPECT_EQ(e.history(), std::vector<std::string>{"DEL FONTS.DIR"});
    EXPECT_TRUE(has_text(e.run.screen(), 1, 1, kBlankRow, 15, 0));
  }
}

// A directory listing of 27 font data files.
std::string catalog_of(int files) {
  std::string catalog = " Volume in drive C has no label\r\n Directory of C:\\BANNERS\r\n\r\n";
  // Numbers are padded to two digits, so 7 gives FONT-07 and 27 gives FONT-27.
  for (int n = 1; n <= files; ++n)
    catalog +=
        std::string("FONT-") + (n < 10 ? "0" : "") + std::to_string(n) + " DAT     5120 01-02-90  12:00p\r\n";
  catalog += "       " + std::to_string(files) + " File(s)\r\n+++END\r\n";
  return catalog;
}

TEST(LimitScreen, TwentySevenFilesAreRefusedWithItsTexts) {
  Ending e;
  e.dir.write("FONTS.DIR", catalog_of(27));
  // The listing has to be written before this call, and the catalog opened before read_catalog
  // runs; the file from the constructor lists no fonts.
  program::open_catalog_file(e.run.program);
  EXPECT_FALSE(e.run.run(program::Step{screens::read_catalog}).has_value()) << "waits for a key";
  const core::TextScreen& s = e.run.screen();
  EXPECT_TRUE(has_text(s, 13, 19, "NUMBER OF FONT DATA FILES MAY NOT EXCEED 26", 11, 1));
  EXPECT_TRUE(has_text(s, 14, 22, "RE-RUN PROGRAM AFTER REDUCING NUMBER", 11, 1));
  EXPECT_TRUE(has_text(s, 25, 35, "PRESS ANY KEY", 15, 1));
  // Columns 35 to 40 would be hit by either list layout: a single column starts at 35, and in two
  // columns entry 1 fills columns 26 to 36.
  EXPECT_TRUE(has_text(s, 6, 35, "      ", 11, 1)) << "no list";
  EXPECT_LE(e.run.state().fonts.font_catalog.size(), 26u);
  // VIDSET.COM belongs after the key, so the history is still empty while the screen waits.
  EXPECT_TRUE(e.history().empty());
}

// The limit screen's own road: VIDSET.COM whether or not the demonstration
// ran, the catalog kept, not through shut_down, the key left unread.
TEST(LimitScreen, EndsOnItsOwnRoad) {
  for (const core::Flag demo : {core::Flag::empty, core::Flag::on}) {
    Ending e;
    e.dir.write("FONTS.DIR", catalog_of(30));
    e.run.state().demo_ran = demo;
    // A status of 3 is planted beforehand so that the 0 returned below cannot be a value that was
    // merely left alone.
    e.run.program.exit_status = 3;
    program::open_catalog_file(e.run.program);
    e.run.terminal.press("k");
    EXPECT_EQ(e.run.run(program::Step{screens::read_catalog}), 0);
    EXPECT_EQ(e.history(), std::vector<std::string>{"VIDSET.COM"});
    EXPECT_TRUE(e.catalog_exists());
    // The key ends the wait but stays in the keyboard, unlike on the closing screen, where the
    // same read gives an empty string.
    EXPECT_EQ(e.run.program.keyboard.read_key(), "k");
    for (int row = 1; row <= 25; ++row) EXPECT_TRUE(has_text(e.run.screen(), row, 1, kBlankRow, 15, 0));
  }
}

}  // namespace
