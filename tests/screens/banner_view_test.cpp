// The banner on the working screen: render_line's screen, state and next
// step, and the banner drawn again at its offset.
#include "screens/work/banner_view.hpp"

#include <gtest/gtest.h>

#include "banner/glyph_fixture.hpp"
#include "core/cp437.hpp"
#include "screens/work/command_loop.hpp"
#include "screens/work/layout.hpp"
#include "support/screen_check.hpp"
#include "support/scripted_program.hpp"

using banner_fixture::rep;
using banner_fixture::test_font;
using core::Flag;
using testing_support::has_text;
using testing_support::ScriptedProgram;
using testing_support::text_at;

namespace {

// One row of the banner for AAAAAAAI in the test font: seven A of 10 columns and 9 columns of I,
// 79 in all.
const std::string k79 = rep('A', 70) + rep('I', 9);

// A program on the working screen about to render line_text in slot 1.
struct Rendering : ::testing::Test {
  // Must stay the first member: st and screen are references taken from it, and members are
  // initialised in the order they are declared.
  ScriptedProgram run;
  program::ProgramState& st = run.state();
  const core::TextScreen& screen = run.screen();

  Rendering() {
    st.fonts.glyph_table = test_font();
    st.fonts.current_slot = 1;
    // Each bar is a corner block, 78 half blocks and a corner block, 80 columns, converted to code
    // page 437 as the screen's texts are.
    st.top_bar = core::cp437("█" + [] {
      std::string bar;
      for (int i = 0; i < 78; ++i) bar += "▀";
      return bar;
    }() + "█");
    st.bottom_bar = core::cp437("█" + [] {
      std::string bar;
      for (int i = 0; i < 78; ++i) bar += "▄";
      return bar;
    }() + "█");
    run.program.screen.set_colour(15, 1);
  }

  // Returns the next step without running it, so the tests see the screen and state as render_line
  // left them.
  program::Step render(std::string line) {
    st.banner.line_text = std::move(line);
    return screens::render_line(run.program);
  }
};

TEST_F(Rendering, Shows79ColumnsFromColumn2BetweenTheBars) {
  // Both start away from the values expected afterwards, so the checks below fail if render_line
  // does not reset them.
  st.banner.offset = 12;
  st.work.view_done = Flag::on;
  const program::Step next = render("AAAAAAAI");
  EXPECT_EQ(next.fn, &screens::full_redraw);
  EXPECT_EQ(st.banner.offset, 0);
  EXPECT_TRUE(core::is_off(st.work.view_done));
  EXPECT_EQ(st.banner.banner_width, 79);
  EXPECT_FALSE(core::is_on(st.banner.thinking_shown));
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(st.banner.banner_rows[r], k79);
  EXPECT_TRUE(has_text(screen, 1, 1, "█" + std::string("▀") + "▀", 11, 1));
  EXPECT_TRUE(has_text(screen, 1, 80, "█", 11, 1));
  EXPECT_TRUE(has_text(screen, 8, 1, "█▄", 11, 1));
  // Banner row r is on screen row r + 1. Column 1 stays blank and the 79 columns from column 2 end
  // exactly at column 80.
  for (int row = 2; row <= 7; ++row) {
    EXPECT_TRUE(has_text(screen, row, 1, " ", 15, 1));
    EXPECT_TRUE(has_text(screen, row, 2, k79, 15, 1));
  }
}

TEST_F(Rendering, ClearsTheBannerAreaAndRows24And25) {
  render("AAAAAAAI");
  run.program.screen.print_at(24, 1, "SAVED");
  run.program.screen.print_at(25, 1, "SAVED TOO");
  render("A");
  // The lone A covers columns 2 to 11, so the 69 columns from 12 to 80 must have lost the wide
  // banner drawn before.
  for (int row = 2; row <= 7; ++row) EXPECT_EQ(text_at(screen, row, 12, 69), rep(' ', 69)) << row;
  EXPECT_EQ(text_at(screen, 24, 1, 80), rep(' ', 80));
  EXPECT_EQ(text_at(screen, 25, 1, 80), rep(' ', 80));
  EXPECT_TRUE(has_text(screen, 2, 2, rep('A', 10), 15, 1));
}

TEST_F(Rendering, ACutLineLeavesTheIndicatorForTheNextRendering) {
  render("AAAAAAAJ");
  EXPECT_TRUE(core::is_on(st.banner.thinking_shown));

  // Shown again at the start of the next one, and erased before its rows are printed.
  render("A");
  EXPECT_TRUE(core::is_off(st.banner.thinking_shown));
  // The A ends at column 11, so it cannot cover columns 34 to 50 of row 4; blanks there mean that
  // the indicator itself was erased.
  EXPECT_TRUE(has_text(screen, 4, 34, rep(' ', 17), 15, 1));
}

TEST_F(Rendering, EmptyLineKeepsTheWidthAndShowsNothing) {
  render("AAA");
  ASSERT_EQ(st.banner.banner_width, 30);
  render("");
  // The width is still that of AAA, 3 * 10, although all six rows are now empty: after an empty
  // line banner_width does not describe the rows.
  EXPECT_EQ(st.banner.banner_width, 30);
  EXPECT_FALSE(core::is_on(st.banner.thinking_shown));
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(st.banner.banner_rows[r], "");
  for (int row = 2; row <= 7; ++row) EXPECT_EQ(text_at(screen, row, 1, 80), rep(' ', 80));
}

TEST_F(Rendering, AFontSwitchGoesBackToTheCommandLoop) {
  st.work.switch_render = Flag::on;
  // The flag works once: this rendering takes it and turns it off, so the next one leads to
  // full_redraw again.
  EXPECT_EQ(render("A").fn, &screens::command_loop);
  EXPECT_TRUE(core::is_off(st.work.switch_render));
  EXPECT_EQ(render("A").fn, &screens::full_redraw);
}

struct ShownAtOffset : ::testing::Test {
  testing_support::ScriptedProgram run;
  program::ProgramState& st = run.state();
  core::TextScreen& s = run.program.screen;

  ShownAtOffset() {
    s.set_colour(11, 1);
    // Fills the screen with x in another colour, so that a cell wrongly cleared or left alone
    // shows. Each banner row repeats its own digit, which would reveal rows drawn in the wrong
    // order.
    for (int row = 1; row <= 25; ++row) s.print_at(row, 1, rep('x', 80));
    for (int r = 1; r <= 6; ++r) st.banner.banner_rows[r] = rep(static_cast<char>('0' + r), 20);
    st.banner.banner_width = 20;
    st.banner.thinking_shown = core::Flag::on;
  }
};

TEST_F(ShownAtOffset, DrawsTheRowsFromColumnOffsetPlusOne) {
  // From the left edge to nearly the right: at 59 the 20 columns cover 60 to 79 and one blank is
  // left at column 80. At 0 the check on the left compares empty texts.
  for (const int offset : {0, 1, 30, 59}) {
    st.banner.offset = offset;
    screens::show_banner_at_offset(run.program);
    for (int r = 1; r <= 6; ++r) {
      const int row = r + 1;
      EXPECT_EQ(text_at(s, row, 1, offset), rep(' ', offset)) << "offset " << offset << " row " << row;
      EXPECT_TRUE(has_text(s, row, offset + 1, rep(static_cast<char>('0' + r), 20), 15, 1));
      // The three parts make up the whole row: offset + 20 + (60 - offset) = 80, so no x may
      // survive.
      EXPECT_EQ(text_at(s, row, offset + 21, 60 - offset), rep(' ', 60 - offset));
    }
  }
  EXPECT_TRUE(core::is_off(st.banner.thinking_shown));
  // The window must span the whole screen again, whatever the drawing did with it.
  EXPECT_EQ(s.window_top(), 1);
  EXPECT_EQ(s.window_bottom(), 25);
}

TEST_F(ShownAtOffset, BlanksRow25ButLeavesTheRestOfTheScreen) {
  st.banner.offset = 4;
  screens::show_banner_at_offset(run.program);
  EXPECT_EQ(text_at(s, 25, 1, 80), rep(' ', 80));
  // Rows 1 and 8 border the banner area and row 24 borders the cleared row 25, so a clearing one
  // row too large would show here.
  for (const int row : {1, 8, 24}) EXPECT_TRUE(has_text(s, row, 1, rep('x', 80), 11, 1)) << row;
}

}  // namespace
