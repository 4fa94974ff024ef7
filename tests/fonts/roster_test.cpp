// The built lister in a folder of files, its catalog read back by
// read_catalog, and the safe replacement of the catalog file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/folder_lookup.hpp"
#include "fonts/catalog.hpp"
#include "fonts/font_loading.hpp"
#include "screens/startup/catalog_reading.hpp"
#include "screens/startup/closing.hpp"
#include "screens/startup/selection.hpp"
#include "support/scripted_program.hpp"
#include "support/temp_dir.hpp"
#include "support/traced_run.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// A status of -1 stands for a run that gave no exit code: the pipe could not be made, or the
// program did not exit normally.
struct Ran {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs the built roster in the current directory.
Ran run_roster(const std::vector<std::string>& args) {
  const std::string program = (testing_support::build_dir() / "roster").string();
  // argv holds pointers into program and args, so both have to stay alive and unchanged until the
  // child has called execv, which also needs the closing null pointer.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0) return {};
  // The child sends stdout and stderr into the same pipe. If execv fails it leaves by _exit(127),
  // which skips the exit handlers and buffered output copied from the test process.
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    ::close(out[0]);
    ::close(out[1]);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  Ran ran;
  char chunk[4096];
  // Reading ends only when no write end of the pipe is open, which is why the parent closed its
  // own above. The output is drained before waitpid, since a child that filled the pipe would
  // otherwise block and never end.
  for (ssize_t got; (got = ::read(out[0], chunk, sizeof chunk)) > 0;) ran.output.append(chunk, got);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

struct CatalogRead {
  program::Step next;
  std::vector<std::string> entries;
};

// Opens the catalog as the program's state holds it and runs the real read_catalog, so the lister
// is tested against its actual reader. The result carries the entries and the step that comes
// next, which tells whether the limit was passed.
CatalogRead read_back(const char* catalog = "FONTS.DIR") {
  testing_support::ScriptedProgram run;
  run.state().fonts.catalog_file = fonts::FieldReader::open(catalog);
  // An ASSERT cannot be used in a function that returns a value, so a missing catalog is recorded
  // here and the function goes on.
  EXPECT_TRUE(run.state().fonts.catalog_file.has_value()) << "roster wrote no " << catalog;
  CatalogRead read;
  read.next = screens::read_catalog(run.program);
  read.entries = run.state().fonts.font_catalog;
  return read;
}

// Names come out already sorted, with exactly two characters after the hyphen: i = 0 gives
// FONT-A0, i = 25 gives FONT-C5 and i = 26 gives FONT-C6.
std::vector<std::string> numbered_fonts(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i)
    names.push_back(std::string("FONT-") + static_cast<char>('A' + i / 10) + static_cast<char>('0' + i % 10));
  return names;
}

std::vector<std::string> with_extension(std::vector<std::string> names) {
  for (std::string& n : names) n += ".DAT";
  return names;
}

// Files holds what is put in the folder and entries what must be read back, in order and without
// extension. The last two members have defaults, so most rows leave them out.
struct ListingCase {
  const char* name;
  std::vector<std::string> files;
  std::vector<std::string> entries;
  const char* pattern = "FONT*.DAT";
  bool over_limit = false;
};

void PrintTo(const ListingCase& c, std::ostream* os) {
  *os << c.name;
}

// An entry needs FONT-, exactly two characters other than a comma, and the extension DAT, in
// either case. The pattern can only narrow this: FONT*.DAT also matches FONT-ABC.DAT, which is
// still left out. At most 26 entries are kept, so of 27 files FONT-C6 is dropped and the limit
// screen follows.
const ListingCase kListingCases[] = {
    {"PlainNames", {"FONT-AB.DAT", "FONT-CD.DAT"}, {"FONT-AB", "FONT-CD"}},
    {"SortedByNameWithoutRegardToCase",
     {"FONT-ZZ.DAT", "font-mm.dat", "FONT-AA.DAT", "Font-0B.DAT"},
     {"Font-0B", "FONT-AA", "font-mm", "FONT-ZZ"}},
    {"LowerCaseNames", {"font-ab.dat", "Font-Cd.Dat"}, {"font-ab", "Font-Cd"}},
    {"LowerCasePattern", {"FONT-AB.DAT", "font-cd.dat"}, {"FONT-AB", "font-cd"}, "font*.dat"},
    {"PatternNarrowsTheList",
     {"FONT-AB.DAT", "FONT-AC.DAT", "FONT-BB.DAT"},
     {"FONT-AB", "FONT-AC"},
     "FONT-A?.DAT"},
    {"OtherFormsAreLeftOut",
     {"FONT-AB.DAT", "FONTX.DAT", "FONT-ABC.DAT", "FONT-A.DAT", "FONT-AB.TXT", "XFONT-AB.DAT",
      "FONT-AB.DAT.BAK", "FONT.DAT", "FONTAB-X.DAT", "FONT-,A.DAT", "FONT-A,.DAT", "OTHER.TXT"},
     {"FONT-AB"}},
    {"NamesWithBlanksQuotesAndHyphens",
     {"FONT- A.DAT", "FONT-\"B.DAT", "FONT--C.DAT"},
     {"FONT- A", "FONT-\"B", "FONT--C"}},
    {"NoFontFiles", {"README.TXT"}, {}},
    {"TwentySixFiles", with_extension(numbered_fonts(26)), numbered_fonts(26)},
    {"TwentySevenFiles", with_extension(numbered_fonts(27)), numbered_fonts(26), "FONT*.DAT", true},
};

class RosterListing : public testing::TestWithParam<ListingCase> {};

TEST_P(RosterListing, ReadsBackToTheFontFiles) {
  const ListingCase& c = GetParam();
  TempDir dir;
  for (const std::string& file : c.files) dir.write(file, "\"x\"\r\n");
  const Ran ran = run_roster({c.pattern, "FONTS.DIR"});
  ASSERT_EQ(ran.status, 0) << ran.output;
  EXPECT_EQ(ran.output, "") << "nothing on the terminal on success";
  const CatalogRead read = read_back();
  // The step's function is compared, because the entries alone cannot tell a list of exactly 26
  // from one cut to 26.
  EXPECT_EQ(read.next.fn, c.over_limit ? &screens::limit_screen : &screens::selection_screen);
  EXPECT_EQ(read.entries, c.entries);
  // Every entry finds its own file again, as load_fonts forms the name.
  for (const std::string& entry : read.entries) {
    const auto found = core::find_file_nocase(entry + ".dat");
    ASSERT_TRUE(found.has_value()) << entry;
    // The spelling must match as well, case included: the entry font-ab has to lead back to
    // font-ab.dat.
    EXPECT_EQ(found->stem().string(), entry);
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, RosterListing, testing::ValuesIn(kListingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RosterFiles, OnlyFilesThatCanBeOpenedAreListed) {
  TempDir dir;
  dir.write("FONT-AB.DAT", "\"x\"\r\n");
  fs::create_directory("FONT-DI.DAT");
  fs::create_symlink("FONT-AB.DAT", "FONT-SY.DAT");
  // The target does not exist, so this link has a fitting name but cannot be opened. The link
  // above it leads to a real file and is listed under its own name.
  fs::create_symlink("FONT-GONE.DAT", "FONT-NO.DAT");
  ASSERT_EQ(run_roster({"FONT*.DAT", "FONTS.DIR"}).status, 0);
  EXPECT_EQ(read_back().entries, (std::vector<std::string>{"FONT-AB", "FONT-SY"}));
}

TEST(RosterFiles, ListingLinesEndInCrLfAndTheMarkerComesLast) {
  TempDir dir;
  dir.write("FONT-AB.DAT", std::string(1234, 'x'));
  ASSERT_EQ(run_roster({"FONT*.DAT", "FONTS.DIR"}).status, 0);
  const std::string text = dir.read("FONTS.DIR");
  // The field reader splits unquoted lines at commas, so a comma would turn one listing line into
  // two fields.
  EXPECT_EQ(text.find(','), std::string::npos);
  EXPECT_TRUE(text.ends_with("\r\n+++END\r\n")) << text;
  EXPECT_NE(text.find("FONT-AB  DAT         1234  "), std::string::npos) << text;
  std::size_t lines = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      ++lines;
      // The test for i > 0 keeps text[i - 1] inside the string when the first byte is a line feed.
      EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "a bare LF at byte " << i;
    }
  EXPECT_GE(lines, 4u) << "heading, entry, totals, marker";
}

// A link under the name is followed: what it names gets the catalog.
TEST(RosterFiles, ReplacesTheCatalogAndFollowsALink) {
  TempDir dir;
  dir.write("FONT-AB.DAT", "\"x\"\r\n");
  fs::create_directory("elsewhere");
  dir.write("elsewhere/CATALOG", "old");
  fs::create_symlink("elsewhere/CATALOG", "FONTS.DIR");
  ASSERT_EQ(run_roster({"FONT*.DAT", "FONTS.DIR"}).status, 0);
  // The link must survive the run, and the catalog must be readable both through it and under the
  // name it leads to. A rename onto the link itself would fail here.
  EXPECT_TRUE(fs::is_symlink("FONTS.DIR"));
  EXPECT_EQ(read_back().entries, (std::vector<std::string>{"FONT-AB"}));
  EXPECT_EQ(read_back("elsewhere/CATALOG").entries, (std::vector<std::string>{"FONT-AB"}));
  // With the link and its folder gone, the count below covers only plain files of the test.
  fs::remove("FONTS.DIR");
  fs::remove_all("elsewhere");

  dir.write("FONT-CD.DAT", "\"x\"\r\n");
  ASSERT_EQ(run_roster({"FONT*.DAT", "FONTS.DIR"}).status, 0);
  EXPECT_EQ(read_back().entries, (std::vector<std::string>{"FONT-AB", "FONT-CD"}))
      << "an old catalog is replaced";
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(".")) ++files;
  // The three are the two fonts and FONTS.DIR; a leftover temporary file would make a fourth.
  EXPECT_EQ(files, 3u) << "no file of the replacement is left behind";
}

// The lister slowed before each write and before the rename, while the
// catalog is read over and over: every reading is the old catalog or the new
// one, whole, never an empty or a half-written file.
TEST(RosterFiles, AReaderNeverSeesAPartOfTheCatalog) {
  if (!testing_support::strace_works()) GTEST_SKIP() << "strace cannot trace here";
  TempDir dir;
  dir.write("FONT-AB.DAT", "\"x\"\r\n");
  ASSERT_EQ(run_roster({"FONT*.DAT", "FONTS.DIR"}).status, 0);
  const std::string old_catalog = dir.read("FONTS.DIR");
  // These fonts are added after the first catalog is saved, so the second run has a different
  // catalog to write.
  for (const char* name : {"FONT-CD.DAT", "FONT-EF.DAT", "FONT-GH.DAT"}) dir.write(name, "\"x\"\r\n");

  testing_support::TracedRun slowed;
  slowed.argv = {(testing_support::build_dir() / "roster").string(), "FONT*.DAT", "FONTS.DIR"};
  // The C library may carry out a rename through any of the three calls, so all are named. Each
  // traced call is held up by 100,000 microseconds, a tenth of a second, which gives the loop
  // below time to read between the steps.
  slowed.slowed = {"write", "rename", "renameat", "renameat2"};
  slowed.delay_microseconds = 100'000;
  const pid_t writer = testing_support::start_traced(slowed);
  std::vector<std::string> readings;
  int status = -1;
  // The file is read at least once, and again until the writer has ended; has_ended then fills in
  // status.
  do readings.push_back(dir.read("FONTS.DIR"));
  while (!testing_support::has_ended(writer, status));
  ASSERT_EQ(status, 0);
  const std::string new_catalog = dir.read("FONTS.DIR");
  // If both catalogs were equal, the comparison of the readings would prove nothing.
  ASSERT_NE(new_catalog, old_catalog);
  ASSERT_TRUE(new_catalog.ends_with("+++END\r\n"));
  for (std::size_t i = 0; i < readings.size(); ++i)
    ASSERT_TRUE(readings[i] == old_catalog || readings[i] == new_catalog)
        << "reading " << i << " of " << readings.size() << ":\n"
        << readings[i];
}

// A device under the name is written into, never replaced by a file: the
// null device takes the catalog, the full one tells that it could not.
TEST(RosterFiles, ADeviceIsWrittenIntoNotReplaced) {
  TempDir dir;
  dir.write("FONT-AB.DAT", "\"x\"\r\n");
  // On Linux, character device 1,3 is the null device and 1,7 the full one, where every write
  // fails for lack of space. The nodes are made in the test's folder, so the system's own are not
  // involved.
  if (::mknod("null", S_IFCHR | 0666, ::makedev(1, 3)) != 0) GTEST_SKIP() << "mknod needs root";
  ASSERT_EQ(::mknod("full", S_IFCHR | 0666, ::makedev(1, 7)), 0);
  EXPECT_EQ(run_roster({"FONT*.DAT", "null"}).status, 0);
  const Ran full = run_roster({"FONT*.DAT", "full"});
  EXPECT_NE(full.status, 0);
  // The message has to name the output that could not be written.
  EXPECT_NE(full.output.find("full"), std::string::npos) << full.output;
  for (const char* name : {"null", "full"}) EXPECT_TRUE(fs::is_character_file(name)) << name;
}

TEST(RosterFiles, WritesIntoTheFolderOfTheOutputFile) {
  TempDir dir;
  dir.write("FONT-AB.DAT", "\"x\"\r\n");
  fs::create_directory("sub");
  ASSERT_EQ(run_roster({"FONT*.DAT", "sub/FONTS.DIR"}).status, 0);
  EXPECT_EQ(read_back("sub/FONTS.DIR").entries, (std::vector<std::string>{"FONT-AB"}));
}

TEST(RosterFiles, FailuresAreReportedAndLeaveNothingBehind) {
  TempDir dir;
  fs::create_directory("FONTS.DIR");
  const Ran into_folder = run_roster({"FONT*.DAT", "FONTS.DIR"});
  EXPECT_NE(into_folder.status, 0);
  EXPECT_NE(into_folder.output, "");
  EXPECT_TRUE(fs::is_directory("FONTS.DIR"));
  // The folder of the output file must exist already; the count below also shows that it is not
  // created.
  const Ran no_folder = run_roster({"FONT*.DAT", "missing/FONTS.DIR"});
  EXPECT_NE(no_folder.status, 0);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(".")) ++files;
  // Only the folder FONTS.DIR from the start of the test may remain.
  EXPECT_EQ(files, 1u);
}

TEST(RosterCommandLine, HelpAndWrongUse) {
  TempDir dir;
  const Ran help = run_roster({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("roster PATTERN OUTFILE"), std::string::npos);
  // No arguments, one, three, and an empty output name are all wrong use, answered with status 2
  // and the usage text, unlike --help with status 0.
  for (const auto& args :
       {std::vector<std::string>{}, {"FONT*.DAT"}, {"FONT*.DAT", "A", "B"}, {"FONT*.DAT", ""}}) {
    const Ran wrong = run_roster(args);
    EXPECT_EQ(wrong.status, 2) << args.size() << " arguments";
    EXPECT_NE(wrong.output.find("usage"), std::string::npos);
  }
  // Wrong use must be noticed before anything is written: the call with three arguments may not
  // leave a file A.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
