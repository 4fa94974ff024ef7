// The command-line face against the program itself on a scripted road: the
// same font, the same lines saved with S, C then S, and 0 leave the same bytes
// in BL.TXT as --append; and --export of the file the program wrote gives the
// text of its banners, as the face draws them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_bannerly.hpp"
#include "fonts/font_loading.hpp"
#include "screens/work_fixture.hpp"

namespace cli_test {
namespace {

namespace fs = std::filesystem;

// How a line is saved on the working screen, and the options that save it the same way.
struct Save {
  std::string line;
  std::string keys;  // after the line is rendered
  std::vector<std::string> options;
};

class ProgramIdentity : public work_test::WorkScreen {
 protected:
  // Slot 1 holds a bundled font, read as the program reads it.
  void use_font(const std::string& code) {
    const std::string file = "FONT-" + code + ".DAT";
    fs::copy_file(testing_support::source_dir() / "fonts" / file, dir.path() / file);
    state().fonts.glyph_table.reset();
    ASSERT_TRUE(fonts::load_font_file(state().fonts.glyph_table, 1, dir.path() / file));
  }

  // Types each line on the working screen and saves it with its keys; then
  // makes the same saves with --append into CLI.TXT.
  void save_both_ways(const std::string& code, const std::vector<Save>& saves) {
    use_font(code);
    start_with("");
    for (const Save& s : saves) {
      type("E");  // retype the line: the line entry upper-cases it
      type(s.line + "\r");
      type(s.keys);
      resume();
      std::vector<std::string> args = {"-u", "-f", code, "-a", "CLI.TXT"};
      args.insert(args.end(), s.options.begin(), s.options.end());
      args.push_back(s.line);
      const Result r = run(args);
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.err, "");
    }
  }
};

// Lines that fit in 79 columns in each font used (a wider one the program
// cuts and the face breaks onto a second banner).
const std::vector<Save> kSaves = {
    {"Hello", "S", {}},
    {"hi yo", "CS", {"-c"}},
    {"odd", "MS", {"--centre"}},
    {"no 0", "0", {"-n"}},
    {"", "S", {}},
    {"after", "S", {}},
    {"  ", "S", {}},
    {"c, n", "C0", {"-c", "-n"}},
    {"g'day", "S", {}},
};

TEST_F(ProgramIdentity, AppendLeavesTheBytesOfTheProgramsSaves) {
  for (const char* code : {"ST", "SW", "CH"}) {
    fs::remove(dir.path() / "BL.TXT");
    fs::remove(dir.path() / "CLI.TXT");
    save_both_ways(code, kSaves);
    const std::string program = dir.read("BL.TXT");
    ASSERT_FALSE(program.empty()) << code;
    EXPECT_EQ(dir.read("CLI.TXT"), program) << code;
    fs::remove(dir.path() / ("FONT-" + std::string(code) + ".DAT"));
  }
}

TEST_F(ProgramIdentity, LinesFromInputAreSavedAsTheProgramSavesThem) {
  use_font("SP");
  start_with("");
  std::string input;
  for (const char* line : {"one", "", "Two words"}) {
    type("E");
    type(std::string(line) + "\r");
    type("S");
    resume();
    input += std::string(line) + "\n";
  }
  const Result r = run({"-u", "-f", "SP", "-a", "CLI.TXT"}, input);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.read("CLI.TXT"), dir.read("BL.TXT"));
}

// What the program saved, exported, is the face's own drawing of the same
// lines: the rows in UTF-8 without trailing blanks, an empty line after each.
TEST_F(ProgramIdentity, ExportOfTheProgramsFileIsTheTextOfItsBanners) {
  use_font("HV");  // half blocks: code page 437 bytes above 127
  start_with("");
  std::string expected;
  for (const char* line : {"BLOCKS", "and more"}) {
    type("E");
    type(std::string(line) + "\r");
    type("S");
    resume();
    expected += run({"-f", "HV", "-u", "-w", "80", line}).out;
  }
  const Result exported = run({"--export"});
  EXPECT_EQ(exported.status, 0);
  EXPECT_EQ(exported.out, expected);
  // And it is the program's rows, converted: the first row of the last banner.
  std::string row = core::cp437_to_utf8(state().banner.banner_rows[1]);
  while (!row.empty() && row.back() == ' ') row.pop_back();
  EXPECT_NE(exported.out.find("\n" + row + "\n"), std::string::npos) << row;
  EXPECT_NE(exported.out.find("\xE2\x96\x88"), std::string::npos);  // █
}

}  // namespace
}  // namespace cli_test
