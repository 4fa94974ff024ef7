// The bytes of each kind of save, and BL.TXT growing by them: created, appended
// to, an end mark written over or, with text after it, the save refused, and
// the file left as it was on failure.
#include "banner/output_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "banner/glyph_fixture.hpp"
#include "support/scripted_program.hpp"
#include "support/temp_dir.hpp"

using banner_fixture::rep;
using testing_support::TempDir;

namespace {

const std::string kEof(1, '\x1A');

struct BytesCase {
  const char* name;
  std::string line;
  std::array<std::string, 6> rows;
  int offset;
  std::string mode;
  std::string bytes;
};

void PrintTo(const BytesCase& c, std::ostream* os) {
  *os << c.name;
}

class BannerBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(BannerBytes, AreTheRowsTheIndentationAndTheSeparator) {
  const BytesCase& c = GetParam();
  banner::BannerRows rows{};
  for (int r = 1; r <= 6; ++r) rows[r] = c.rows[r - 1];
  // "UP" is the save without the separator line.
  EXPECT_EQ(banner::banner_bytes(rows, c.line.empty(), c.offset, c.mode != "UP"), c.bytes);
}

const std::array<std::string, 6> kFull = {"A1", "A2", "A3", "A4", "A5", "A6"};
const std::array<std::string, 6> kNoBottom = {"B1", "B2", "B3", "B4", "B5", ""};
const std::array<std::string, 6> kBlankBottom = {"B1", "B2", "B3", "B4", "B5", "    "};
const std::array<std::string, 6> kBlankMiddle = {"C1", "C2", "   ", "", "C5", "C6"};
const std::array<std::string, 6> kAllBlank = {" ", "  ", "", " ", "   ", " "};
const std::array<std::string, 6> kTrailing = {"D1  ", " D2", "D3", "D4", "D5", "D6 "};
const std::string kFullBytes = "A1\r\nA2\r\nA3\r\nA4\r\nA5\r\nA6\r\n";
const std::string kFiveBytes = "B1\r\nB2\r\nB3\r\nB4\r\nB5\r\n";
const std::string k29 = rep(' ', 29);

INSTANTIATE_TEST_SUITE_P(
    Cases, BannerBytes,
    ::testing::Values(
        BytesCase{"EmptyLineS", "", kFull, 30, "", "\r\n"},
        BytesCase{"EmptyLineZero", "", kFull, 30, "UP", "\r\n"},
        BytesCase{"SaveOffset0", "X", kFull, 0, "", kFullBytes + "\r\n"},
        BytesCase{"SaveOffset1", "X", kFull, 1, "DOWN", kFullBytes + "\r\n"},
        BytesCase{"SaveOffset30", "X", kFull, 30, "DOWN",
                  k29 + "A1\r\n" + k29 + "A2\r\n" + k29 + "A3\r\n" + k29 + "A4\r\n" + k29 + "A5\r\n" + k29 +
                      "A6\r\n\r\n"},
        BytesCase{"ZeroWritesNoSeparator", "X", kFull, 0, "UP", kFullBytes},
        BytesCase{"EmptyBottomRowSeparatorIsIndented", "X", kNoBottom, 3, "",
                  "  B1\r\n  B2\r\n  B3\r\n  B4\r\n  B5\r\n  \r\n"},
        BytesCase{"BlankBottomRowAtOffset0", "X", kBlankBottom, 0, "", kFiveBytes + "\r\n"},
        BytesCase{"BlankBottomRowWithZero", "X", kBlankBottom, 5, "UP",
                  "    B1\r\n    B2\r\n    B3\r\n    B4\r\n    B5\r\n"},
        BytesCase{"BlankMiddleRowsLeftOut", "X", kBlankMiddle, 0, "", "C1\r\nC2\r\nC5\r\nC6\r\n\r\n"},
        BytesCase{"AllBlankWithS", "  ", kAllBlank, 2, "", " \r\n"},
        BytesCase{"AllBlankWithZero", "  ", kAllBlank, 2, "UP", ""},
        BytesCase{"RowsAsRendered", "X", kTrailing, 0, "UP", "D1  \r\n D2\r\nD3\r\nD4\r\nD5\r\nD6 \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A program with a banner ready to save, working in a folder of its own.
struct Saving : ::testing::Test {
  TempDir dir;
  testing_support::ScriptedProgram run;
  program::ProgramState& st = run.state();

  Saving() {
    st.banner.line_text = "HI";
    for (int r = 1; r <= 6; ++r) st.banner.banner_rows[r] = "H" + std::to_string(r);
    st.banner.offset = 0;
  }
  std::string bytes() const { return banner::banner_bytes(st.banner); }
  std::string save() { return std::string(banner::save_error_text(banner::append_banner(st.banner))); }
  bool exists(const char* name) const { return std::filesystem::exists(dir.path() / name); }
};

TEST_F(Saving, CreatesTheFileThenAddsToItsEnd) {
  ASSERT_FALSE(exists(banner::kOutputFile));
  EXPECT_EQ(save(), "");
  EXPECT_EQ(st.banner.blank_line_mode, banner::BlankLine::down);
  const std::string first = bytes();
  EXPECT_EQ(dir.read(banner::kOutputFile), first);

  st.banner.blank_line_mode = banner::BlankLine::up;
  const std::string second = bytes();
  EXPECT_EQ(save(), "");
  EXPECT_EQ(st.banner.blank_line_mode, banner::BlankLine::down);
  EXPECT_EQ(dir.read(banner::kOutputFile), first + second);
}

TEST_F(Saving, AddsToTheFileWhateverTheCaseOfItsName) {
  dir.write("bl.txt", "old\r\n");
  EXPECT_EQ(save(), "");
  EXPECT_EQ(dir.read("bl.txt"), "old\r\n" + bytes());
  EXPECT_FALSE(exists("BL.TXT"));
}

// With the exact name there, the save goes to it, however many other cases
// of the name the folder holds (and without walking the folder for it).
TEST_F(Saving, TheExactNameComesFirst) {
  for (const char* name : {"bl.txt", "Bl.txt", "bL.TXT", "BL.txt", "bl.TXT", "Bl.TxT", "bL.tXt"})
    dir.write(name, "other\r\n");
  dir.write("BL.TXT", "old\r\n");
  EXPECT_EQ(save(), "");
  EXPECT_EQ(dir.read("BL.TXT"), "old\r\n" + bytes());
  for (const char* name : {"bl.txt", "Bl.txt", "bL.TXT", "BL.txt", "bl.TXT", "Bl.TxT", "bL.tXt"})
    EXPECT_EQ(dir.read(name), "other\r\n") << name;
}

TEST_F(Saving, NothingToWriteStillCreatesTheFile) {
  for (int r = 1; r <= 6; ++r) st.banner.banner_rows[r] = "";
  st.banner.blank_line_mode = banner::BlankLine::up;
  EXPECT_EQ(save(), "");
  EXPECT_EQ(dir.read(banner::kOutputFile), "");
  EXPECT_EQ(st.banner.blank_line_mode, banner::BlankLine::down);
}

// An end mark (byte 26) in the last 128 bytes is replaced, with all after it,
// when nothing but blanks, CR, LF, NULs and further marks follow it; with text after it
// the save is refused and the file left alone, so no save is ever hidden
// behind a mark. Further back, a mark is not looked for.
TEST_F(Saving, WritesOverAnEndMarkWithOnlyBlanksAfterIt) {
  struct Case {
    std::string name;
    std::string before;
    std::string kept;   // what stays in front of the new bytes
    std::string after;  // what stays behind them
  };
  const std::string old = "OLD\r\n";
  const std::string end_run = rep('\x1A', 40);
  const std::string far_text = "x" + kEof + rep('y', 128);
  const std::vector<Case> cases = {
      {"one mark", old + kEof, old, ""},
      {"a run of marks", old + rep('\x1A', 3), old, ""},
      {"only a mark", kEof, "", ""},
      {"blanks, line ends and NULs after it", old + kEof + " \r\n" + std::string(1, '\0') + kEof + "  ", old,
       ""},
      {"a mark before the last line end", old + kEof + "\r\n", old, ""},
      {"text, then a mark out of reach", far_text, far_text, ""},
      {"no mark", old + "tail", old + "tail", ""},
      // A tail longer than the save goes with the mark: the file ends where the save does.
      {"a long run", old + end_run, old, ""},
      {"a mark, a line end and many blanks", old + kEof + "\r\n" + std::string(50, ' '), old, ""},
      // Only the last 128 bytes are looked at.
      {"marks beyond reach", rep('\x1A', 200), rep('\x1A', 72), ""},
  };
  for (const Case& c : cases) {
    dir.write(banner::kOutputFile, c.before);
    EXPECT_EQ(save(), "") << c.name;
    EXPECT_EQ(dir.read(banner::kOutputFile), c.kept + bytes() + c.after) << c.name;
  }
}

TEST_F(Saving, RefusesAFileWithTextAfterAnEndMark) {
  const std::string old = "OLD\r\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"text after a mark", old + kEof + "more\r\n"},
      {"text between marks", old + kEof + "z" + kEof},
      {"a NUL and a mark before text", "caf\xc3\xa9 " + std::string(1, '\0') + kEof + " junk" + kEof + kEof},
      {"a tab is text", old + kEof + "\t"},
      {"the mark at the first byte in reach", rep('x', 200) + kEof + rep('y', 127)},
  };
  for (const auto& [name, before] : cases) {
    dir.write(banner::kOutputFile, before);
    st.banner.blank_line_mode = banner::BlankLine::up;
    EXPECT_EQ(save(), "BL.TXT HAS TEXT AFTER AN END MARK") << name;
    EXPECT_EQ(dir.read(banner::kOutputFile), before) << name;
    EXPECT_EQ(st.banner.blank_line_mode, banner::BlankLine::up) << name;
  }
}

// Lowers the file size limit for the scope: writes past it fail as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool active() const { return active_; }

 private:
  rlimit saved_{};
  bool active_ = false;
};

TEST_F(Saving, AWriteThatStopsHalfwayLeavesTheFileAsItWas) {
  for (const std::string& before : {std::string("OLD\r\n"), "OLD\r\n" + kEof, "OLD\r\n" + rep('\x1A', 4)}) {
    dir.write(banner::kOutputFile, before);
    st.banner.blank_line_mode = banner::BlankLine::up;
    std::string reason;
    {
      // Room for a few bytes more, so part of the save reaches the file first.
      const FileSizeLimit limit(before.size() + 3);
      ASSERT_TRUE(limit.active());
      reason = save();
    }
    EXPECT_EQ(reason, "FILE TOO LARGE");
    EXPECT_EQ(dir.read(banner::kOutputFile), before);
    EXPECT_EQ(st.banner.blank_line_mode, banner::BlankLine::up);
  }
}

TEST_F(Saving, AFailedFirstSaveLeavesNoFile) {
  std::string reason;
  {
    const FileSizeLimit limit(3);
    ASSERT_TRUE(limit.active());
    reason = save();
  }
  EXPECT_EQ(reason, "FILE TOO LARGE");
  EXPECT_FALSE(exists(banner::kOutputFile));
  EXPECT_EQ(st.banner.blank_line_mode, banner::BlankLine::unset);
}

TEST_F(Saving, SomethingElseUnderTheNameIsNotWrittenTo) {
  std::filesystem::create_directory(dir.path() / "BL.TXT");
  EXPECT_EQ(save(), "NOT A FILE");
  std::filesystem::remove(dir.path() / "BL.TXT");

  ASSERT_EQ(mkfifo((dir.path() / "BL.TXT").c_str(), 0600), 0);
  EXPECT_EQ(save(), "NOT A FILE");
  EXPECT_EQ(st.banner.blank_line_mode, banner::BlankLine::unset);
}

TEST_F(Saving, ALinkThatLeadsNowhereIsAPathNotFound) {
  std::filesystem::create_symlink("gone/BL.TXT", dir.path() / "BL.TXT");
  EXPECT_EQ(save(), "PATH NOT FOUND");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "gone"));
}

TEST_F(Saving, AReadOnlyFileIsReported) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  dir.write(banner::kOutputFile, "OLD\r\n");
  std::filesystem::permissions(dir.path() / "BL.TXT", std::filesystem::perms::owner_read);
  EXPECT_EQ(save(), "NO PERMISSION");
  EXPECT_EQ(dir.read(banner::kOutputFile), "OLD\r\n");
}

}  // namespace
