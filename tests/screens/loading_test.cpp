// The loading display: the text for each chosen file in the cyan box, the
// notice held for a file that cannot be read, and the cyan screen at the end.
#include "screens/startup/loading.hpp"

#include <gtest/gtest.h>

#include <string>

#include "fonts/font_loading.hpp"
#include "support/screen_check.hpp"
#include "support/scripted_program.hpp"
#include "support/temp_dir.hpp"

using testing_support::has_text;
using testing_support::ScriptedProgram;
using testing_support::TempDir;

namespace {

struct Loading {
  TempDir dir;
  ScriptedProgram run;
  Loading(int first, int second) {
    program::ProgramState& st = run.state();
    st.fonts.font_catalog = {"FONT-AA", "FONT-BB", "FONT-CC"};
    // Choices count from 1, so {3, 1} means FONT-CC and then FONT-AA.
    st.fonts.font_choice = {first, second};
    // This is the value the selection screen leaves once both files have been picked.
    st.fonts.choice_index = 2;
    st.failure_armed = true;
    run.program.screen.reset_text_window();
    run.program.screen.set_colour(15, 3);
  }
};

TEST(LoadingScreen, EachFileIsAnnouncedAtTheSamePlace) {
  const struct {
    int first, second;
    const char* first_text;
    const char* second_text;
  } cases[] = {{3, 1, "  LOADING DATA: FONT-CC  ", "  LOADING DATA: FONT-AA  "},
               {2, 2, "  LOADING DATA: FONT-BB  ", "  LOADING DATA: FONT-BB  "}};
  // Both texts are 25 columns wide, so the second covers the first completely. The {2, 2} case
  // shows that a file picked twice is announced for each pick.
  for (const auto& c : cases) {
    Loading l(c.first, c.second);
    screens::loading_screen::show_file(l.run.program, 1);
    EXPECT_TRUE(has_text(l.run.screen(), 21, 28, c.first_text, 31, 3));
    screens::loading_screen::show_file(l.run.program, 2);
    EXPECT_TRUE(has_text(l.run.screen(), 21, 28, c.second_text, 31, 3));
  }
}

TEST(LoadingScreen, AnUnreadableFileIsNamedForAboutASecond) {
  Loading l(1, 2);
  // Only the first choice gets a file on disk, so loading FONT-BB must fail. The catalog name has
  // no extension; the file is looked for with .DAT.
  l.dir.write("FONT-AA.DAT", "\"A1\"\r\n\"A2\"\r\n");
  // Time is taken from the terminal's own clock, the one the hold is measured against.
  const double start = l.run.terminal.now();
  screens::load_fonts(l.run.program);
  const double held = l.run.terminal.now() - start;
  EXPECT_GE(held, 0.95);
  EXPECT_LT(held, 1.2);
  // The last frame the user saw before the clear.
  EXPECT_TRUE(has_text(l.run.terminal.shown(), 21, 28, "  FONT-BB NOT READABLE   ", 15, 3));
  EXPECT_EQ(l.run.program.keyboard.read_key(), "");
}

TEST(LoadingScreen, ReadableFilesAreNotHeldUp) {
  Loading l(1, 1);
  l.dir.write("FONT-AA.DAT", "\"A1\"\r\n\"A2\"\r\n");
  const double start = l.run.terminal.now();
  screens::load_fonts(l.run.program);
  // The limit lies far below the 0.95 seconds of a single notice, so even one needless hold would
  // fail here.
  EXPECT_LT(l.run.terminal.now() - start, 0.1);
}

TEST(LoadingScreen, EndsWithTheWholeScreenCyan) {
  Loading l(1, 2);
  // This text lies outside the loading box, so clearing the box alone would leave it standing.
  l.run.program.screen.print_at(3, 3, "LEFT OVER");
  screens::loading_screen::show_file(l.run.program, 2);
  screens::loading_screen::finish(l.run.program);
  for (int row = 1; row <= 25; ++row)
    EXPECT_TRUE(has_text(l.run.screen(), row, 1, std::string(80, ' '), -1, 3)) << row;
}

}  // namespace
