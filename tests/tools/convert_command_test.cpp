// fontsmith convert checks the font it made: one that fails is not written
// (status 1) unless --force asks, its faults are listed, and where an option
// mends them the option is named, found by converting with it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "commands.hpp"
#include "fixture_fonts.hpp"

namespace {

using Glyphs = std::map<char32_t, std::vector<std::string>>;

struct ConvertRun {
  int status = -1;
  std::string errors;
  bool written = false;
};

// Runs fontsmith convert on the source bytes given, in a folder of its own.
ConvertRun convert(const std::string& source_bytes, const std::string& options,
                   const char* name = "font.flf") {
  testing_support::TempDir dir;
  dir.write(name, source_bytes);
  const std::string fontsmith = (testing_support::build_dir() / "bannerly-fontsmith").string();
  const int status = std::system(
      ("'" + fontsmith + "' convert " + name + " -o FONT-XX.DAT " + options + " 2>err.txt").c_str());
  ConvertRun r;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.errors = dir.read("err.txt");
  r.written = std::filesystem::exists(dir.path() / "FONT-XX.DAT");
  return r;
}

bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ConvertCommand, WritesOnlyAFontThatPassesTheCheck) {
  const ConvertRun sound = convert(fontsmith_tests::sound_art_source(), "--trim");
  EXPECT_EQ(sound.status, 0);
  EXPECT_TRUE(sound.written);
  EXPECT_EQ(sound.errors, "");

  // Three rows and two glyphs: the fallbacks draw H, M and W alike.
  const Glyphs two = {{U'A', {" /\\", "/--\\", "|  |"}}, {U'B', {"|~\\", "|-<", "|_/"}}};
  const ConvertRun refused = convert(fontsmith_tests::art_font(3, two), "--trim");
  EXPECT_EQ(refused.status, 1);
  EXPECT_FALSE(refused.written);
  EXPECT_TRUE(
      holds(refused.errors, "FONT-XX.DAT: code 72 H (U+0048) and code 77 M (U+004D) have the same picture"))
      << refused.errors;
  EXPECT_TRUE(
      holds(refused.errors, "FONT-XX.DAT: not written: the font fails the check (--force writes it anyway)"))
      << refused.errors;
  EXPECT_TRUE(holds(refused.errors,
                    "FONT-XX.DAT: characters drawn alike can be kept apart by a picture of your "
                    "own for one of them, given with --drawings FILE"))
      << refused.errors;

  const ConvertRun forced = convert(fontsmith_tests::art_font(3, two), "--trim --force");
  EXPECT_EQ(forced.status, 0);
  EXPECT_TRUE(forced.written);
  EXPECT_TRUE(holds(forced.errors, "code 72 H (U+0048) and code 77 M (U+004D) have the same picture"))
      << forced.errors;
  EXPECT_TRUE(holds(forced.errors, "faults, as --force asks")) << forced.errors;
}

// -o names what is written: a null device (a common way to check that a
// conversion works) stays the device, a link's target gets the font, and a
// block device is refused. The device nodes are made here, as root only.
TEST(ConvertCommand, WritesIntoADeviceAndThroughALink) {
  testing_support::TempDir dir;
  dir.write("font.flf", fontsmith_tests::sound_art_source());
  if (::mknod("null", S_IFCHR | 0666, ::makedev(1, 3)) != 0) GTEST_SKIP() << "mknod needs root";
  ASSERT_EQ(::mknod("block", S_IFBLK | 0600, ::makedev(7, 0)), 0);
  std::filesystem::create_symlink("FONT-XX.DAT", "link.dat");
  const std::string fontsmith = "'" + (testing_support::build_dir() / "bannerly-fontsmith").string() + "'";
  const auto convert_to = [&](const char* output) {
    const int status =
        std::system((fontsmith + " convert font.flf --trim --force -o " + output + " 2>err.txt").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(convert_to("null"), 0) << dir.read("err.txt");
  EXPECT_TRUE(std::filesystem::is_character_file("null"));
  EXPECT_EQ(convert_to("link.dat"), 0) << dir.read("err.txt");
  EXPECT_TRUE(std::filesystem::is_symlink("link.dat"));
  EXPECT_TRUE(holds(dir.read("FONT-XX.DAT"), "\r\n")) << "the link's target holds the font";
  EXPECT_EQ(convert_to("block"), 1);
  EXPECT_TRUE(holds(dir.read("err.txt"), "block is a block device")) << dir.read("err.txt");
  EXPECT_TRUE(std::filesystem::is_block_file("block"));
}

// A twin's name is given without its ending or with one of .flf and .tlf:
// twin -o and convert --twin add the ending to a bare name only.
TEST(ConvertCommand, NamesTheTwinWithOneEnding) {
  testing_support::TempDir dir;
  dir.write("font.flf", fontsmith_tests::sound_art_source());
  const std::string fontsmith = "'" + (testing_support::build_dir() / "bannerly-fontsmith").string() + "'";
  const auto run = [&](const std::string& args) {
    const int status = std::system((fontsmith + " " + args + " >out.txt 2>err.txt").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  ASSERT_EQ(run("convert font.flf --trim -o FONT-XX.DAT"), 0) << dir.read("err.txt");
  struct Case {
    std::string args;
    const char* written;
    const char* gone = "";  // the twin of the other ending, written before
  };
  const Case cases[] = {{"twin FONT-XX.DAT -o bare", "bare.flf"},
                        {"twin FONT-XX.DAT -o given.flf", "given.flf"},
                        {"twin FONT-XX.DAT -o given.tlf", "given.tlf", "given.flf"},
                        {"convert font.flf --trim -o FONT-YY.DAT --twin also.tlf", "also.tlf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(run(c.args), 0) << dir.read("err.txt");
    EXPECT_TRUE(holds(dir.read(c.written), "flf2a")) << c.written << " holds the twin";
    if (*c.gone) {
      EXPECT_FALSE(std::filesystem::exists(c.gone));
    }
  }
  for (const auto& e : std::filesystem::directory_iterator(".")) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.find(".flf."), std::string::npos) << name;
    EXPECT_EQ(name.find(".tlf."), std::string::npos) << name;
  }
}

TEST(ConvertCommand, NamesTheOptionThatMendsTheFaults) {
  // Eight rows, the capitals in rows 2 to 6 (no two rows alike, so none can
  // go) and the dots of Ä above them: the window of the capitals' rows pushes
  // Ä down a row; the first six rows hold it.
  Glyphs tall = {{U'A', {"", " /\\", "/  \\", "|--|", "| ||", "|  |", "", ""}},
                 {U'B', {"", "|~~\\", "|  /", "|-< ", "|  \\", "|__/", "", ""}},
                 {U'C', {"", " __ ", "/   ", "|   ", "|   ", "\\__ ", "", ""}},
                 {U'Ä', {". .", " /\\", "/  \\", "|--|", "| ||", "|  |", "", ""}}};
  // A source that draws Ä as AE, as the Æ composed of A and E is drawn.
  Glyphs ae = {{U'A', {" /\\ ", "/  \\", "|--|", "|  |", "|  |"}},
               {U'B', {"|~~\\", "|  /", "|-< ", "|  \\", "|__/"}},
               {U'C', {" __ ", "/   ", "|   ", "|   ", "\\__ "}},
               {U'E', {" ___", "|   ", "|-- ", "|   ", "|___"}}};
  ae[U'Ä'] = {" /\\  ___", "/  \\|   ", "|--||-- ", "|  ||   ", "|  ||___"};
  // A font of the letters themselves in one row, as term.flf is.
  Glyphs letters;
  for (char32_t c = U'A'; c <= U'Z'; ++c) letters[c] = {std::string(1, static_cast<char>(c))};
  struct Case {
    const char* name;
    std::string source;
    const char* advice;
    bool drawings = false;  // also advised to draw characters apart
  };
  const Case cases[] = {
      {"another_window", fontsmith_tests::art_font(8, tall),
       "add --window 1: the accented capitals then end on their capitals' row; the font then passes the "
       "check"},
      {"umlauts_as_ae", fontsmith_tests::art_font(5, ae),
       "add --compose ÄÖÜ: the source draws Ä Ö Ü as AE OE UE"},
      {"letters_as_themselves", fontsmith_tests::art_font(1, letters),
       "the source draws none of the capitals as a picture, only as the letter itself in one cell"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ConvertRun r = convert(c.source, "--trim");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.written);
    EXPECT_TRUE(holds(r.errors, std::string("FONT-XX.DAT: ") + c.advice)) << r.errors;
    EXPECT_EQ(holds(r.errors, "--drawings FILE"), c.drawings) << r.errors;
  }
  // The option named does mend them.
  const ConvertRun mended = convert(fontsmith_tests::art_font(8, tall), "--trim --window 1");
  EXPECT_EQ(mended.status, 0) << mended.errors;
}

}  // namespace
