// Row building at the 79-column limit, and render_line's screen, state and next step.
#include "banner/renderer.hpp"

#include <gtest/gtest.h>

#include "banner/glyph_fixture.hpp"
#include "core/cp437.hpp"
#include "screens/work/banner_view.hpp"
#include "screens/work/command_loop.hpp"
#include "screens/work/layout.hpp"
#include "support/screen_check.hpp"
#include "support/scripted_program.hpp"

using banner_fixture::rep;
using banner_fixture::set_block;
using banner_fixture::set_picture;
using core::Flag;
using testing_support::has_text;
using testing_support::ScriptedProgram;
using testing_support::text_at;

namespace {

// Slot 1: A and J 10 wide, I 9 wide; W 20 wide on rows 1-3 but 5 on rows 4-6;
// H 5 wide on rows 1-5 and 90 on row 6; a blank 3 wide; '.' on row 6 only.
// Slot 2: A 2 wide.
fonts::GlyphTable test_font() {
  fonts::GlyphTable t;
  set_block(t, 1, 'A', 10);
  set_block(t, 1, 'J', 10);
  set_block(t, 1, 'I', 9);
  set_block(t, 1, ' ', 3);
  set_picture(t, 1, 'W', {rep('W', 20), rep('W', 20), rep('W', 20), rep('w', 5), rep('w', 5), rep('w', 5)});
  set_picture(t, 1, 'H', {rep('H', 5), rep('H', 5), rep('H', 5), rep('H', 5), rep('H', 5), rep('h', 90)});
  set_picture(t, 1, '.', {"", "", "", "", "", "."});
  set_block(t, 2, 'A', 2, 'a');
  return t;
}

struct BuildCase {
  const char* name;
  int slot;
  std::string line;
  std::array<std::string, 6> rows;
  int last_width;
  int cuts;
};

void PrintTo(const BuildCase& c, std::ostream* os) {
  *os << c.name;
}

class BuildRows : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildRows, AppendsPicturesWhileTheRowStaysWithin79Columns) {
  static const fonts::GlyphTable table = test_font();
  const BuildCase& c = GetParam();
  const banner::BuiltRows built = banner::build_rows(table, c.slot, c.line);
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(built.rows[r], c.rows[r - 1]) << "row " << r;
  EXPECT_EQ(built.last_width, c.last_width);
  EXPECT_EQ(built.cuts, c.cuts);
}

const std::string k79 = rep('A', 70) + rep('I', 9);
const std::string k70 = rep('A', 70);
const std::string kAA = rep('A', 10) + "   " + rep('A', 10);

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildRows,
    ::testing::Values(
        BuildCase{"Exactly79", 1, "AAAAAAAI", {k79, k79, k79, k79, k79, k79}, 79, 0},
        BuildCase{"EightyLeavesTheLastOut", 1, "AAAAAAAJ", {k70, k70, k70, k70, k70, k70}, 70, 6},
        BuildCase{"NothingAfterTheCut", 1, "AAAAAAAJI", {k70, k70, k70, k70, k70, k70}, 70, 6},
        BuildCase{"RowsCutOnTheirOwn",
                  1,
                  "WWWWW",
                  {rep('W', 60), rep('W', 60), rep('W', 60), rep('w', 25), rep('w', 25), rep('w', 25)},
                  25,
                  3},
        BuildCase{"WidthOfTheLastRowThatReceived",
                  1,
                  "H",
                  {rep('H', 5), rep('H', 5), rep('H', 5), rep('H', 5), rep('H', 5), ""},
                  5,
                  1},
        BuildCase{"EmptyLine", 1, "", {}, -1, 0}, BuildCase{"NoPicturesInTheSlot", 1, "BCD", {}, 0, 0},
        BuildCase{"CodesPastTheTableAreEmpty",
                  1,
                  "\x9E\xC8\xFF"
                  "A",
                  {rep('A', 10), rep('A', 10), rep('A', 10), rep('A', 10), rep('A', 10), rep('A', 10)},
                  10,
                  0},
        BuildCase{"OtherSlot", 2, "AAA", {"aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa"}, 6, 0},
        BuildCase{"RowsOfDifferentWidths",
                  1,
                  ".A",
                  {rep('A', 10), rep('A', 10), rep('A', 10), rep('A', 10), rep('A', 10), "." + rep('A', 10)},
                  11,
                  0},
        BuildCase{"BlanksArePictures", 1, "A A", {kAA, kAA, kAA, kAA, kAA, kAA}, 23, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A program on the working screen about to render line_text in slot 1.
struct Rendering : ::testing::Test {
  ScriptedProgram run;
  program::ProgramState& st = run.state();
  const core::TextScreen& screen = run.screen();

  Rendering() {
    st.fonts.glyph_table = test_font();
    st.fonts.current_slot = 1;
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

  program::Step render(std::string line) {
    st.banner.line_text = std::move(line);
    return screens::render_line(run.program);
  }
};

TEST_F(Rendering, Shows79ColumnsFromColumn2BetweenTheBars) {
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
  EXPECT_TRUE(has_text(screen, 4, 34, rep(' ', 17), 15, 1));
}

TEST_F(Rendering, EmptyLineKeepsTheWidthAndShowsNothing) {
  render("AAA");
  ASSERT_EQ(st.banner.banner_width, 30);
  render("");
  EXPECT_EQ(st.banner.banner_width, 30);
  EXPECT_FALSE(core::is_on(st.banner.thinking_shown));
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(st.banner.banner_rows[r], "");
  for (int row = 2; row <= 7; ++row) EXPECT_EQ(text_at(screen, row, 1, 80), rep(' ', 80));
}

TEST_F(Rendering, AFontSwitchGoesBackToTheCommandLoop) {
  st.work.switch_render = Flag::on;
  EXPECT_EQ(render("A").fn, &screens::command_loop);
  EXPECT_TRUE(core::is_off(st.work.switch_render));
  EXPECT_EQ(render("A").fn, &screens::full_redraw);
}

}  // namespace
