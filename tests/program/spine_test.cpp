// Start-up, run sequence and shut-down on the scripted terminal.
#include "program/spine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/cp437.hpp"
#include "core/failure.hpp"
#include "screens/startup/title.hpp"
#include "screens/work/line_entry.hpp"
#include "support/screen_check.hpp"
#include "support/scripted_program.hpp"
#include "support/temp_dir.hpp"

using testing_support::has_text;
using testing_support::ScriptedProgram;
using testing_support::TempDir;

namespace {

constexpr const char* kCatalog = "FONTS.DIR";

TEST(StartUp, ShowsInitializingRunsTheListerAndOpensTheCatalog) {
  TempDir dir;
  dir.write(kCatalog, "+++END\r\n");
  ScriptedProgram run;
  const program::Step next = program::start_up(run.program);
  // The step is only handed back, not run, so the screen checked below is still the one start-up
  // drew.
  EXPECT_EQ(next.fn, &screens::title_screen);

  const auto& history = run.program.runner.history();
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0], "VIDSET.COM");
  EXPECT_EQ(history[1], "ROSTER FONT*.DAT FONTS.DIR");

  const core::TextScreen& s = run.screen();
  EXPECT_TRUE(has_text(s, 13, 35, "INITIALIZING", 31, 0));
  // Both colours are 0, so the text is in the cells without being visible. Its three characters
  // end in column 80 of the last row; had writing there scrolled the screen, INITIALIZING would no
  // longer be on row 13.
  EXPECT_TRUE(has_text(s, 25, 78, "078", 0, 0));
  EXPECT_FALSE(s.cursor_visible());
  EXPECT_EQ(s.window_top(), 1);
  EXPECT_EQ(s.window_bottom(), 25);

  const program::ProgramState& st = run.state();
  EXPECT_TRUE(core::is_off(st.first_save_done));
  EXPECT_TRUE(st.fonts.catalog_file.has_value());
  // The state keeps the bar as CP437 bytes and the literals here are UTF-8, so it is converted
  // before comparing: 1 + 78 + 1 characters make a full row of 80.
  EXPECT_EQ(
      core::cp437_to_utf8(st.top_bar), "█" + [] {
        std::string bar;
        for (int i = 0; i < 78; ++i) bar += "▀";
        return bar;
      }() + "█");
  // Counted unconverted, one byte to a column; in UTF-8 each block character would take three.
  EXPECT_EQ(st.bottom_bar.size(), 80u);
  // Without the cast, a signed char would turn 0xDC into -36 and the comparison would fail.
  EXPECT_EQ(static_cast<unsigned char>(st.bottom_bar[1]), 0xDC);
}

TEST(StartUp, FunctionKeysTypeTheirCharacters) {
  TempDir dir;
  dir.write(kCatalog, "+++END\r\n");
  ScriptedProgram run;
  program::start_up(run.program);
  const int codes[10] = {1, 127, 142, 143, 144, 146, 153, 154, 156, 157};
  // The scan codes of F1 to F10 are consecutive, so f1 + key reaches each of them. All ten are
  // pressed before the first read, which also checks that they come back in order.
  for (int key = 0; key < 10; ++key) run.terminal.press(core::extended_key(core::scan::f1 + key));
  for (int key = 0; key < 10; ++key) {
    // Each key must arrive as the single byte assigned to it, no longer as the two-byte text of an
    // extended key; codes above 127 are raw CP437 bytes.
    EXPECT_EQ(run.program.keyboard.read_key(), std::string(1, static_cast<char>(codes[key])))
        << "F" << key + 1;
  }
}

TEST(StartUp, MissingCatalogStopsTheProgramBeforeTheHandlerIsArmed) {
  TempDir dir;
  ScriptedProgram run;
  try {
    program::start_up(run.program);
    // Reached only if start_up returns. FAIL leaves the test function here, and a different
    // exception would not match the catch, so neither can pass for the expected failure.
    FAIL() << "started";
  } catch (const core::Failure& f) {
    // The folder can be written: the lister did not write the catalog.
    EXPECT_EQ(std::string(f.what()), "FONTS.DIR: file not found");
  }
}

// Only names the catalog offers count as fonts; without one the run ends with
// the way to the bundled fonts, named by their real path.
TEST(StartUp, AFolderWithoutFontsGetsTheHintForTheEnd) {
  TempDir bundled(false);
  // Beside the fonts: their notices and index, which the copy leaves out, and the show, which it takes.
  for (const char* file : {"README.md", "NOTICE", "font-names.tsv", "GLYPHS.PAK"}) bundled.write(file, "x");
  TempDir dir;
  // The program is given the link, while the hint must name the folder behind it; both expected
  // paths are made canonical because the temporary folder's own path may contain links too.
  std::filesystem::create_symlink(bundled.path(), dir.path() / "link to fonts");
  const std::string here = std::filesystem::canonical(dir.path()).string();
  const std::string fonts = std::filesystem::canonical(bundled.path()).string();
  // A font's name has exactly two characters after the dash: FONT-A and FONT-ABC fall short of or
  // exceed that, and FONTS has no dash. Case doesn't matter, as font-st.dat counts.
  const struct {
    std::vector<std::string> files;
    bool hint;
  } cases[] = {{{}, true},
               {{"FONTS.DAT", "FONT-A.DAT", "FONT-ABC.DAT"}, true},
               {{"font-st.dat"}, false},
               {{"FONT-ZZ.DAT"}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files.empty() ? "no files" : c.files[0]);
    // The cases share one folder, so the files of the case before must go, or its names would
    // decide this one; only the link stays.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename() != "link to fonts") std::filesystem::remove(entry.path());
    dir.write(kCatalog, "+++END\r\n");
    for (const std::string& file : c.files) dir.write(file, "x");
    ScriptedProgram run;
    // Set before start_up, which composes the hint.
    run.program.bundled_fonts = dir.path() / "link to fonts";
    program::start_up(run.program);
    if (!c.hint) {
      EXPECT_EQ(run.program.closing_hint, "");
      continue;
    }
    EXPECT_EQ(run.program.closing_hint, "bannerly: there are no font files (FONT-xx.DAT) in " + here +
                                            ".\nThe bundled fonts are in " + fonts +
                                            "; to copy them there:\n  cp " + fonts + "/FONT-*.DAT " + fonts +
                                            "/GLYPHS.PAK " + here + "\n");
  }
}

TEST(RunSequence, ReadsTheCatalogAgainFromItsStartWithAnEmptyTable) {
  TempDir dir;
  dir.write(kCatalog, "FONT-AA DAT\r\n+++END\r\n");
  ScriptedProgram run;
  // Leftovers of an earlier run, set by hand, that run_sequence must clear; on a fresh state the
  // checks for 0 and the empty entry would prove nothing.
  run.state().fonts.font_key = 2;
  run.state().fonts.glyph_table.set(1, 65, 1, "x");
  const program::Step next = program::run_sequence(run.program);
  EXPECT_EQ(next.fn, &screens::first_line_screen);
  EXPECT_EQ(run.state().fonts.font_key, 0);
  EXPECT_EQ(run.state().fonts.glyph_table.entry(1, 65, 1), "");
  ASSERT_TRUE(run.state().fonts.catalog_file.has_value());
  // Getting the first field shows that the catalog was opened at its start and that nothing has
  // been read from it yet.
  EXPECT_EQ(run.state().fonts.catalog_file->read_field(), "FONT-AA DAT");
}

TEST(ShutDown, RunsVidsetAgainOnlyAfterTheDemonstration) {
  for (const bool demo : {false, true}) {
    ScriptedProgram run;
    if (demo) run.state().demo_ran = core::Flag::on;
    // Set by hand, since start_up isn't called here.
    run.state().failure_armed = true;
    const program::Step next = program::shut_down(run.program);
    // An empty step tests as false: no routine follows, and the exit status stands as the result.
    EXPECT_FALSE(next);
    EXPECT_EQ(run.program.exit_status, 0);
    // With no start_up the history begins empty, so the count is that of shut_down alone: 1 after
    // the demonstration, otherwise 0.
    EXPECT_EQ(run.program.runner.history().size(), demo ? 1u : 0u);
    EXPECT_TRUE(has_text(run.screen(), 1, 1, " ", 15, 0));
  }
}

}  // namespace
