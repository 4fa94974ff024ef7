// The title screen on the scripted terminal: the page, the logo's stroke
// groups, the colour cycle and its pace, the keys at every poll and the
// demonstration with its renames and reduced menu.
#include "screens/startup/title.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/cp437.hpp"
#include "program/spine.hpp"
#include "screens/startup/title_art.hpp"
#include "support/screen_check.hpp"
#include "support/scripted_program.hpp"
#include "support/temp_dir.hpp"

using testing_support::has_text;
using testing_support::ScriptedProgram;
using testing_support::TempDir;
namespace art = screens::title_art;

namespace {

// One demonstration as the command runner records it: the show file gets a runnable name, runs,
// and gets its old name back. Tests compare whole histories with this list, so an extra, missing
// or reordered command fails them.
const std::vector<std::string> kDemoCommands = {"REN GLYPHS.PAK ORNATE.COM", "ORNATE",
                                                "REN ORNATE.COM GLYPHS.PAK"};

// True when every cell of the group's runs shows fg on blue.
::testing::AssertionResult group_in(const core::TextScreen& s, const std::vector<art::Run>& group, int fg) {
  // A run is a stretch of text on one row, so its cells lie at run.column + i. The first wrong
  // cell ends the check and is named in the failure, with the colours found and the one wanted.
  for (const art::Run& run : group)
    for (int i = 0; i < static_cast<int>(run.text.size()); ++i) {
      const core::Cell& cell = s.cell(run.row, run.column + i);
      if (cell.fg != fg || cell.bg != 1)
        return ::testing::AssertionFailure() << "row " << run.row << " col " << run.column + i << " shows "
                                             << int(cell.fg) << " on " << int(cell.bg) << ", want " << fg;
    }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult word_in(const core::TextScreen& s, const art::LogoWord& word, int fg) {
  for (const auto& group : word.groups)
    if (auto r = group_in(s, group, fg); !r) return r;
  return ::testing::AssertionSuccess();
}

// Members are built in the order declared, so the directory exists before the program and outlives
// it. Each test starts with a drawn page on which no pass has run yet: colour index 1, upper word
// in 10, lower word in 12.
struct TitleRun {
  TempDir dir;
  ScriptedProgram run;
  TitleRun() {
    dir.write("FONTS.DIR", "+++END\r\n");
    dir.write("GLYPHS.PAK", "show\r\n");
    // As start-up leaves it: the whole screen is the text window.
    run.program.screen.reset_text_window();
    // The stroke time is set to the present clock reading so that the first pause starts from now.
    // A test that moves the clock afterwards has to set it again, as the midnight test does.
    run.state().title.last_stroke_time = run.program.keyboard.clock_seconds();
    screens::draw_title_screen(run.program);
  }
  // Gives the live screen, not a copy. A reference taken before a pass or a key shows whatever is
  // drawn later.
  core::TextScreen& screen() { return run.program.screen; }
};

TEST(TitleArt, EachWordIsTenGroupsOfOneToSixRunsCoveringItsPicture) {
  for (const art::LogoWord* word : {&art::upper_word(), &art::lower_word()}) {
    // Counts for each cell of the picture how many runs paint it. The final loops want exactly one
    // for a block and none for a blank, so neither gaps nor overlaps between groups get through.
    std::vector<std::vector<int>> covered(6, std::vector<int>(art::kLogoWidth, 0));
    for (const auto& group : word->groups) {
      EXPECT_GE(group.size(), 1u);
      EXPECT_LE(group.size(), 6u);
      for (const art::Run& run : group) {
        // These four checks are ASSERTs because row and column index the picture and the counters
        // below. Going on after a failure would read and write outside them.
        ASSERT_GE(run.row, word->top_row);
        ASSERT_LT(run.row, word->top_row + 6);
        ASSERT_GE(run.column, 22);
        ASSERT_LE(run.column + static_cast<int>(run.text.size()) - 1, 57);
        for (int i = 0; i < static_cast<int>(run.text.size()); ++i) {
          // Turns a screen column into a column of the picture, which counts from 0, while screen
          // columns count from 1.
          const int c = run.column - art::kLogoColumn + i;
          EXPECT_EQ(run.text[i], word->rows[run.row - word->top_row][c]);
          ++covered[run.row - word->top_row][c];
        }
      }
    }
    for (int r = 0; r < 6; ++r) {
      ASSERT_EQ(word->rows[r].size(), static_cast<std::size_t>(art::kLogoWidth));
      for (int c = 0; c < art::kLogoWidth; ++c) {
        // The picture holds code page 437 bytes above 127. Where char is signed they would be
        // negative and never equal 0xDB, 0xDC or 0xDF, hence the unsigned copy.
        const unsigned char code = word->rows[r][c];
        EXPECT_TRUE(code == ' ' || code == 0xDB || code == 0xDC || code == 0xDF) << "half blocks only";
        EXPECT_EQ(covered[r][c], code == ' ' ? 0 : 1) << "row " << word->top_row + r << " col " << c + 22;
      }
    }
  }
}

// Order is judged by the edge that leads the sweep: the left edge of each upper group and the
// right edge of each lower group. Neighbouring groups may share an edge, so the comparisons allow
// equality.
TEST(TitleArt, UpperWordSweepsLeftToRightAndLowerWordRightToLeft) {
  const auto left = [](const std::vector<art::Run>& g) {
    // The start value 99 lies beyond the 80 columns of the screen, so the first run always
    // replaces it. The other lambda starts from 0 for the same reason, as columns begin at 1.
    int m = 99;
    for (const auto& run : g) m = std::min(m, run.column);
    return m;
  };
  const auto right = [](const std::vector<art::Run>& g) {
    int m = 0;
    for (const auto& run : g) m = std::max(m, run.column + static_cast<int>(run.text.size()) - 1);
    return m;
  };
  for (int g = 1; g < art::kGroups; ++g) {
    EXPECT_LE(left(art::upper_word().groups[g - 1]), left(art::upper_word().groups[g])) << g;
    EXPECT_GE(right(art::lower_word().groups[g - 1]), right(art::lower_word().groups[g])) << g;
  }
}

TEST(TitleScreen, DrawsThePage) {
  TitleRun t;
  const core::TextScreen& s = t.screen();
  // One stretch of text with its position, counted from 1, and its colours. A fg of -1 is used
  // only with blanks, where no foreground can be seen.
  struct Expect {
    int row, column;
    const char* text;
    int fg, bg;
  };
  const Expect expected[] = {
      {1, 1, " ╔══", 12, 4},
      {1, 77, "══╗", 12, 4},
      {12, 1, " ║", 12, 4},
      {12, 79, "║", 12, 4},
      {24, 1, " ╚═", 12, 4},
      {24, 78, "═╝", 12, 4},
      {1, 80, " ", -1, 4},
      {3, 18, "· · ·", 31, 4},
      {3, 58, "· ·", 31, 4},
      {19, 18, "· ·", 31, 4},
      {10, 18, "· ", 31, 4},
      {10, 61, " ·", 31, 4},
      {4, 20, "                                         ", 15, 0},
      {11, 20, "                                         ", 15, 0},
      {18, 20, "                                         ", 15, 0},
      {25, 1, "                      ", 0, 0},
      {25, 23, "<", 15, 0},
      {25, 24, "R", 12, 0},
      {25, 44, "S", 12, 0},
  };
  for (const Expect& e : expected) EXPECT_TRUE(has_text(s, e.row, e.column, e.text, e.fg, e.bg));
  // The row is checked again as one text without colours, because its colours change within the
  // words: the brackets are 15 and the key letters 12.
  EXPECT_TRUE(has_text(s, 25, 23, "<R>UN PROGRAM       <S>PLENDOUR MODE"));

  // The words on their blue plates in their first colours, nothing outside 22..57.
  for (int row = 5; row <= 17; ++row) {
    // Row 11 is the black gap between the words. The upper word fills rows 5 to 10 and the lower
    // one rows 12 to 17, which gives the subtractions of 5 and 12 below.
    if (row == 11) continue;
    const int fg = row <= 10 ? 10 : 12;
    // The picture rows are code page 437 bytes and has_text compares UTF-8, so each row is
    // converted first.
    EXPECT_TRUE(has_text(
        s, row, 22,
        core::cp437_to_utf8((row <= 10 ? art::upper_word().rows[row - 5] : art::lower_word().rows[row - 12])),
        fg, 1));
    EXPECT_TRUE(has_text(s, row, 21, " ", -1, 0));
    EXPECT_TRUE(has_text(s, row, 58, " ", -1, 0));
  }
  // The banner: 68 box-drawing characters or blanks from column 7, white on red.
  for (int row = 20; row <= 23; ++row) {
    // 68 characters from column 7 end at column 74, so columns 6 and 75, checked below, are the
    // plain red cells on either side.
    EXPECT_EQ(art::title_banner()[row - 20].size(), 68u);
    for (int column = 7; column < 7 + 68; ++column) {
      const core::Cell& cell = s.cell(row, column);
      EXPECT_TRUE(cell.code == ' ' || (cell.code >= 0xB3 && cell.code <= 0xDA)) << row << "," << column;
      EXPECT_EQ(cell.fg, 15);
      EXPECT_EQ(cell.bg, 4);
    }
    EXPECT_TRUE(has_text(s, row, 6, " ", -1, 4));
    EXPECT_TRUE(has_text(s, row, 75, " ", -1, 4));
  }
  // Drawing the page does not advance the cycle: the index is still the one the first pass will
  // use.
  EXPECT_EQ(t.run.state().title.title_colour_index, 1);
}

TEST(TitleScreen, ColourCycleOfSixPasses) {
  TitleRun t;
  struct Pass {
    int upper, lower, next_index;
  };
  // Each row gives the colours a pass leaves and the index it hands on. There are five pairs: the
  // fifth pass brings back 10 and 12, the colours of the fresh page, and sets the index to 1, so
  // the sixth repeats the first.
  const Pass passes[] = {{13, 14, 2}, {12, 11, 3}, {14, 10, 4}, {11, 13, 5}, {10, 12, 1}, {13, 14, 2}};
  for (const Pass& pass : passes) {
    // An empty result means that no key ended the pass, so the animation would go on with another
    // one.
    EXPECT_FALSE(screens::title_pass(t.run.program).has_value());
    EXPECT_TRUE(word_in(t.screen(), art::upper_word(), pass.upper));
    EXPECT_TRUE(word_in(t.screen(), art::lower_word(), pass.lower));
    EXPECT_EQ(t.run.state().title.title_colour_index, pass.next_index);
  }
  EXPECT_TRUE(t.run.program.runner.history().empty());
}

// Eighteen pauses of one tick of the 18.2 Hz clock each: about a second a pass.
TEST(TitleScreen, APassTakesEighteenClockTicks) {
  TitleRun t;
  // The first pass is not timed. It puts the last stroke at the end of a pass, so each timed pass
  // starts from the same state.
  screens::title_pass(t.run.program);
  // The PC timer runs at 1193182 Hz and ticks once every 65536 counts, about 0.0549 seconds.
  // Eighteen ticks are about 0.989 seconds, and the limits below allow half a tick either way,
  // about 0.961 to 1.016.
  const double tick = 65536.0 / 1193182.0;
  for (int pass = 0; pass < 3; ++pass) {
    const double start = t.run.terminal.now();
    screens::title_pass(t.run.program);
    const double elapsed = t.run.terminal.now() - start;
    EXPECT_GT(elapsed, 17.5 * tick);
    EXPECT_LT(elapsed, 18.5 * tick);
  }
}

TEST(TitleScreen, APauseAcrossMidnightEnds) {
  TitleRun t;
  // With 0.2 seconds left and ticks of about 0.055, midnight falls within the fourth pause. The
  // clock then starts again from 0, and a pause that simply subtracted the stroke time would see a
  // negative span and go on waiting.
  t.run.terminal.set_now(24 * 3600.0 - 0.2);
  t.run.state().title.last_stroke_time = t.run.program.keyboard.clock_seconds();
  EXPECT_FALSE(screens::title_pass(t.run.program).has_value());
  // About 0.8 seconds of the pass lie after midnight, so a reading below 2 shows both that the
  // clock wrapped and that no pause hung.
  EXPECT_LT(t.run.terminal.now(), 2.0);
  EXPECT_EQ(t.run.state().title.title_colour_index, 2);
}

// One key is read at each poll; ignored keys let the pass go on, R leaves at
// the poll that reads it. Groups drawn before that poll carry the new colours.
struct PollCase {
  int ignored_keys;
  int upper_groups_redrawn;
  int lower_groups_redrawn;
};

// GoogleTest finds this overload by the parameter's type and uses it to describe the case, instead
// of dumping the bytes of the struct.
void PrintTo(const PollCase& c, std::ostream* os) {
  *os << c.ignored_keys << " keys ignored, groups redrawn " << c.upper_groups_redrawn << " upper "
      << c.lower_groups_redrawn << " lower";
}

class TitlePoll : public ::testing::TestWithParam<PollCase> {};

TEST_P(TitlePoll, RIsActedOnAtThePollThatReadsIt) {
  TitleRun t;
  // F1 is given a text of its own, so the ignored keys below include a function key that has one
  // assigned.
  t.run.program.keyboard.set_function_key_text(1, "\x01");
  const std::vector<std::string> ignored = {"a",
                                            core::extended_key(core::scan::ins),
                                            core::extended_key(core::scan::ctrl_left),
                                            core::extended_key(core::scan::f1),
                                            "\r",
                                            "\x1b",
                                            "q",
                                            "1"};
  // The list of eight is used round and round, so 18 ignored keys go through it twice and then
  // take its first two again. All keys are queued before the pass starts, one for each poll.
  for (int i = 0; i < GetParam().ignored_keys; ++i) t.run.terminal.press(ignored[i % ignored.size()]);
  t.run.terminal.press("R");
  const std::optional<program::Step> next = screens::title_pass(t.run.program);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(*next, program::Step{program::Handover::run_sequence});
  EXPECT_EQ(t.run.state().title.title_key, "R");
  // Groups painted before R was read show the first pass's colours, 13 and 14. The rest must still
  // have the page's 10 and 12, which pins down the exact poll at which the pass stopped.
  for (int g = 0; g < art::kGroups; ++g) {
    EXPECT_TRUE(
        group_in(t.screen(), art::upper_word().groups[g], g < GetParam().upper_groups_redrawn ? 13 : 10))
        << "upper group " << g;
    EXPECT_TRUE(
        group_in(t.screen(), art::lower_word().groups[g], g < GetParam().lower_groups_redrawn ? 14 : 12))
        << "lower group " << g;
  }
  EXPECT_TRUE(t.run.program.runner.history().empty());
}

// A pass has 19 polls. Polls 1 to 9 follow upper groups 1 to 9, poll 10 follows the last upper and
// the first lower group together, and poll 19 follows the last lower group. With 9 keys ignored, R
// is read at poll 10: 10 upper groups and 1 lower.
INSTANTIATE_TEST_SUITE_P(Polls, TitlePoll,
                         ::testing::Values(PollCase{0, 1, 0}, PollCase{5, 6, 0}, PollCase{8, 9, 0},
                                           PollCase{9, 10, 1}, PollCase{17, 10, 9}, PollCase{18, 10, 10}));

// A key that leaves the title screen, the step it must lead to and the commands it must have run
// on the way.
struct KeyCase {
  const char* key;
  program::Step next;
  std::vector<std::string> commands;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "key " << c.key;
}

class TitleKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TitleKey, LeavesTheTitleScreen) {
  TitleRun t;
  // Two keys that mean nothing here come first, so the screen has to pass over them and still act
  // on the one under test.
  t.run.terminal.type("zq");
  t.run.terminal.type(GetParam().key);
  const program::Step next = screens::title_screen(t.run.program);
  EXPECT_EQ(next, GetParam().next);
  EXPECT_EQ(t.run.program.runner.history(), GetParam().commands);
  // The file's fate is tied to the command list: R runs nothing and leaves FONTS.DIR in place, X
  // deletes it.
  EXPECT_EQ(std::filesystem::exists(t.dir.path() / "FONTS.DIR"), GetParam().commands.empty());
  EXPECT_FALSE(core::is_on(t.run.state().demo_ran));
}

INSTANTIATE_TEST_SUITE_P(Keys, TitleKey,
                         ::testing::Values(KeyCase{"R", program::Handover::run_sequence, {}},
                                           KeyCase{"r", program::Handover::run_sequence, {}},
                                           KeyCase{"X", program::Handover::shut_down, {"DEL FONTS.DIR"}},
                                           KeyCase{"x", program::Handover::shut_down, {"DEL FONTS.DIR"}}));

// From the program's start: R in any pass, whatever colours the logo shows,
// leads through the run sequence to the same selection screen.
TEST(TitleScreen, RInAnyPassLeadsToTheSelectionScreen) {
  for (const int passes : {0, 1, 3, 4}) {
    TempDir dir;
    dir.write("FONTS.DIR", "FONT-AA DAT 100 01-01-90\r\nFONT-BB DAT 100 01-01-90\r\n+++END\r\n");
    ScriptedProgram run;
    // Nineteen keys use up the 19 polls of one pass, so the r that follows is read at the first
    // poll of the next pass.
    for (int i = 0; i < 19 * passes; ++i) run.terminal.type("?");
    run.terminal.type("r");
    EXPECT_FALSE(run.run(program::Step{program::start_up}).has_value()) << "waits at the selection prompt";
    // The interrupted pass has already moved the index on. With 0 full passes it is 2, with 3 it
    // is 5, and with 4 it wraps: (4 + 1) % 5 + 1 = 1.
    EXPECT_EQ(run.state().title.title_colour_index, (passes + 1) % 5 + 1);
    EXPECT_TRUE(has_text(run.screen(), 4, 27, "FONT DATA FILES ON THIS DISK", 15, 1)) << passes;
    EXPECT_TRUE(has_text(run.screen(), 6, 35, " 1. FONT-AA", 11, 1));
    EXPECT_TRUE(has_text(run.screen(), 7, 35, " 2. FONT-BB", 11, 1));
    EXPECT_TRUE(has_text(run.screen(), 21, 36, "1ST", 31, 3));
  }
}

TEST(TitleDemonstration, RunsTheShowUnderItsOwnNameAndReducesTheMenu) {
  for (const char* s_key : {"S", "s"}) {
    TitleRun t;
    t.run.terminal.type(s_key);
    t.run.terminal.type("R");
    const program::Step next = screens::title_screen(t.run.program);
    EXPECT_EQ(next, program::Step{program::Handover::run_sequence});
    EXPECT_TRUE(core::is_on(t.run.state().demo_ran));
    EXPECT_EQ(t.run.program.runner.history(), kDemoCommands);
    EXPECT_TRUE(std::filesystem::exists(t.dir.path() / "GLYPHS.PAK"));
    EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "ORNATE.COM"));

    const core::TextScreen& s = t.screen();
    // The menu entry takes 13 columns, and 34 + 13 + 33 makes 80, so this covers the whole row and
    // proves that nothing of the old menu is left.
    EXPECT_EQ(s.row_utf8(25), std::string(34, ' ') + "<R>UN PROGRAM" + std::string(33, ' '));
    EXPECT_TRUE(has_text(s, 25, 35, "<", 15, 0));
    EXPECT_TRUE(has_text(s, 25, 36, "R", 12, 0));
    // Every second dot of the box is gone.
    EXPECT_TRUE(has_text(s, 3, 18, "·   ·   ·"));
    EXPECT_TRUE(has_text(s, 3, 58, "·   ·"));
    EXPECT_TRUE(has_text(s, 19, 18, "·   ·"));
    // Down the sides the dots stay on odd rows and vanish on even ones, in columns 18 and 62
    // alike.
    for (int row = 4; row <= 18; ++row) {
      const char* dot = row % 2 == 0 ? " " : "·";
      EXPECT_TRUE(has_text(s, row, 18, dot)) << row;
      EXPECT_TRUE(has_text(s, row, 62, dot)) << row;
    }
    // S was read at the first pause of the first pass (index 1); the
    // interrupted pass is not resumed, a new one goes on with index 2.
    EXPECT_EQ(t.run.state().title.title_colour_index, 3);
    // R was read after the first group of the new pass. That group has the second pass's 12, while
    // the next is still in the page's 10.
    EXPECT_TRUE(group_in(s, art::upper_word().groups[0], 12));
    EXPECT_TRUE(group_in(s, art::upper_word().groups[1], 10));
  }
}

// While the show runs it carries its runnable name, the menu row says it is
// loading and every second dot of the box is already gone.
TEST(TitleDemonstration, TheShowRunsBehindTheLoadingLine) {
  TitleRun t;
  bool ran = false;
  // The launcher stands in for running the show, so its checks see the screen and the directory at
  // the moment the show would start. It holds references to t and ran, which both outlive the
  // call.
  t.run.program.runner.launcher = [&t, &ran](const std::vector<std::string>&) {
    const core::TextScreen& s = t.screen();
    // Without this flag the test would pass even if the launcher were never called and none of its
    // checks ran.
    ran = true;
    EXPECT_TRUE(std::filesystem::exists(t.dir.path() / "ORNATE.COM"));
    EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "GLYPHS.PAK"));
    EXPECT_TRUE(has_text(s, 25, 1, std::string(11, ' '), -1, 0));
    // The loading text is 22 columns wide with 18 blanks on each side, so the band covers columns
    // 12 to 69.
    EXPECT_TRUE(has_text(s, 25, 12, std::string(18, ' '), 31, 0));
    EXPECT_TRUE(has_text(s, 25, 30, "LOADING SPLENDOUR MODE", 31, 0));
    EXPECT_TRUE(has_text(s, 25, 52, std::string(18, ' '), 31, 0));
    EXPECT_TRUE(has_text(s, 3, 18, "·", 31, 4));
    EXPECT_TRUE(has_text(s, 3, 20, " ", 15, 4));
    EXPECT_TRUE(has_text(s, 3, 22, "·", 31, 4));
    EXPECT_TRUE(has_text(s, 4, 18, " ", 15, 4));
    EXPECT_TRUE(has_text(s, 5, 62, "·", 31, 4));
    return true;
  };
  t.run.terminal.type("sr");
  EXPECT_EQ(screens::title_screen(t.run.program), program::Step{program::Handover::run_sequence});
  EXPECT_TRUE(ran);
}

// The page is drawn; the animation goes on after each demonstration.
TEST(TitleDemonstration, SStillWorksAfterwardsAndXStillEnds) {
  TitleRun t;
  t.run.terminal.type("s");
  // Thirty keys carry the animation through a full pass of 19 polls and 11 polls into the next, so
  // the second S arrives well away from the first.
  for (int i = 0; i < 30; ++i) t.run.terminal.type("?");
  t.run.terminal.type("Sx");
  // Calls the animation directly, since the fixture has already drawn the page.
  const program::Step next = screens::title_animation(t.run.program);
  EXPECT_EQ(next, program::Step{program::Handover::shut_down});
  std::vector<std::string> want = kDemoCommands;
  want.insert(want.end(), kDemoCommands.begin(), kDemoCommands.end());
  want.push_back("DEL FONTS.DIR");
  EXPECT_EQ(t.run.program.runner.history(), want);
  EXPECT_TRUE(has_text(t.screen(), 25, 35, "<R>UN PROGRAM"));
}

// Without the show file the renames fail with the interpreter's message; the
// page looks just as it does after a show that ran.
TEST(TitleDemonstration, AMissingShowLeavesThePageAsAfterAShow) {
  // A run with the show in place serves as the pattern for the screen. The two runs have their own
  // directories and programs.
  TitleRun with_show;
  with_show.run.terminal.type("sr");
  EXPECT_EQ(screens::title_screen(with_show.run.program), program::Step{program::Handover::run_sequence});

  TitleRun t;
  std::filesystem::remove(t.dir.path() / "GLYPHS.PAK");
  t.run.terminal.type("sr");
  EXPECT_EQ(screens::title_screen(t.run.program), program::Step{program::Handover::run_sequence});
  EXPECT_TRUE(core::is_on(t.run.state().demo_ran));
  // The history lists what was asked for, not what succeeded, so it is the same as after a show
  // that ran.
  EXPECT_EQ(t.run.program.runner.history(), kDemoCommands);
  EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "ORNATE.COM"));
  // A blank shows only its background.
  const auto looks = [](const core::Cell& c) { return c.code == ' ' ? core::Cell{' ', 0, c.bg, false} : c; };
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column)
      ASSERT_EQ(looks(t.screen().cell(row, column)), looks(with_show.screen().cell(row, column)))
          << row << "," << column << "\n"
          << testing_support::dump(t.screen());
  // The cells cannot tell where the text window lies, so it is checked apart: it must be the whole
  // screen again after the commands.
  EXPECT_EQ(t.screen().window_top(), 1);
  EXPECT_EQ(t.screen().window_bottom(), 25);
}

}  // namespace
