// --append: the bytes of the program's saves (code page 437, CR LF, the
// indentation, the separator line, the end-of-file byte rule), and a save
// that fails saying why and how many lines were saved before it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

class Append : public ::testing::Test {
 protected:
  Append() { dir.write("FONT-FX.DAT", font_file(fx_glyph)); }
  std::string rows(const std::string& indent, const std::string& row) const {
    return indent + row + "\r\n" + indent + row + "\r\n" + indent + row + "\r\n";
  }
  TempDir dir;
};

TEST_F(Append, WritesTheProgramsBytesAndNothingOnOutput) {
  const Result first = run({"-f", "FX", "-a", "OUT.TXT", "AB"});
  EXPECT_EQ(first.out, "");
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.status, 0);
  // Rows as rendered, trailing blank included; row 6 is blank, so the
  // separator line is the (empty) indentation.
  std::string expected = rows("", "AA BB ") + "\r\n";
  EXPECT_EQ(dir.read("OUT.TXT"), expected);

  // Centred as C does on the 80-column screen: floor(40 - 6/2) = 37, 36 blanks.
  run({"-f", "FX", "-a", "OUT.TXT", "-c", "AB"});
  const std::string indent(36, ' ');
  expected += rows(indent, "AA BB ") + indent + "\r\n";
  // -n saves as 0 does: no separator line.
  run({"-f", "FX", "-a", "OUT.TXT", "-n", "A"});
  expected += rows("", "AA ");
  // An empty line is one CR LF.
  run({"-f", "FX", "-a", "OUT.TXT", ""});
  expected += "\r\n";
  EXPECT_EQ(dir.read("OUT.TXT"), expected);
}

TEST_F(Append, EachInputLineIsASaveAndAnEndOfFileByteIsWrittenOver) {
  dir.write("OUT.TXT", "X\r\n\x1A");
  const Result r = run({"-f", "FX", "-u", "--append=OUT.TXT", "--no-separator"}, "a\nb\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("OUT.TXT"), "X\r\n" + rows("", "AA ") + rows("", "BB "));
}

TEST_F(Append, FindsTheFileWithoutRegardToCaseAsTheProgramDoes) {
  dir.write("bl.txt", "");
  run({"-f", "FX", "-a", "BL.TXT", "A"});
  EXPECT_EQ(dir.read("bl.txt"), rows("", "AA ") + "\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "BL.TXT"));
}

TEST_F(Append, AFailedSaveSaysWhyAndStops) {
  std::filesystem::create_directory(dir.path() / "FOLDER");
  const Result folder = run({"-f", "FX", "-a", "FOLDER", "A"});
  EXPECT_EQ(folder.err, "bannerly: cannot save to FOLDER: NOT A FILE\n");
  EXPECT_EQ(folder.status, 1);

  // A file size limit lets the first two saves through and stops the third whole.
  Invocation r{{"-f", "FX", "-a", "OUT.TXT"}, "A\nB\nC\nD\n"};
  const std::size_t one = (rows("", "AA ") + "\r\n").size();
  r.file_size_limit = static_cast<long>(2 * one + 3);
  const Result limited = run(r);
  EXPECT_EQ(limited.err, "bannerly: cannot save to OUT.TXT: FILE TOO LARGE (2 lines saved)\n");
  EXPECT_EQ(limited.status, 1);
  EXPECT_EQ(dir.read("OUT.TXT"), rows("", "AA ") + "\r\n" + rows("", "BB ") + "\r\n");
}

TEST_F(Append, ALineTooWideIsOneSaveOfSeveralBanners) {
  // 27 letters of 3 columns pass 79; the break falls at the blank.
  const std::string left(13, 'A'), right(13, 'B');
  run({"-f", "FX", "-a", "OUT.TXT", left + " " + right});
  std::string a, b;
  for (int i = 0; i < 13; ++i) a += "AA ", b += "BB ";
  EXPECT_EQ(dir.read("OUT.TXT"), rows("", a) + "\r\n" + rows("", b) + "\r\n");
}

}  // namespace
}  // namespace cli_test
