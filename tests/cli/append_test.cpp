// --append: the bytes of the program's saves (code page 437, CR LF, the
// indentation, the separator line, the end-of-file byte rule), a save that
// fails saying why and how many lines were saved before it, and the wait for
// a file another program holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A save into a folder that is missing, or through a link that leads nowhere,
// says what is missing.
TEST_F(Append, AMissingFolderIsNamed) {
  std::filesystem::create_symlink("gone/BL.TXT", dir.path() / "BL.TXT");
  std::filesystem::create_symlink("none.txt", dir.path() / "OTHER.TXT");
  const struct {
    std::string file, message;
  } cases[] = {
      {"nowhere/BL.TXT", "cannot save to nowhere/BL.TXT: no folder nowhere"},
      {"BL.TXT", "cannot save to BL.TXT: no folder gone (BL.TXT leads to gone/BL.TXT)"},
      {"OTHER.TXT", "cannot save to OTHER.TXT: OTHER.TXT leads to none.txt, which does not exist"},
  };
  for (const auto& c : cases) {
    const Result r = run({"-f", "FX", "-a", c.file, "A"});
    EXPECT_EQ(r.err, "bannerly: " + c.message + "\n");
    EXPECT_EQ(r.status, 1);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "gone"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "none.txt"));
}

// A byte 26 with text after it would hide whatever is saved behind it from
// every reader that stops there: the save is refused and the file untouched.
TEST_F(Append, TextAfterAnEndMarkStopsTheSave) {
  const std::string before = std::string("caf\xc3\xa9 \0\x1A junk\x1A\x1A", 15);
  dir.write("t.txt", before);
  const Result one = run({"-f", "FX", "-a", "t.txt", "Hi"});
  EXPECT_EQ(one.err, "bannerly: cannot save to t.txt: BL.TXT HAS TEXT AFTER AN END MARK\n");
  EXPECT_EQ(one.status, 1);
  const Result batch = run({"-f", "FX", "-a", "t.txt", "-"}, "a\nb\n");
  EXPECT_EQ(batch.err, "bannerly: cannot save to t.txt: BL.TXT HAS TEXT AFTER AN END MARK (0 lines saved)\n");
  EXPECT_EQ(batch.status, 1);
  EXPECT_EQ(dir.read("t.txt"), before);
}

// Holds a lock on a file as another saver (or any program that locks it with
// fcntl) would, until released.
class HeldFile {
 public:
  explicit HeldFile(const std::filesystem::path& path)
      : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    struct flock lock{};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    held_ = fd_ >= 0 && ::fcntl(fd_, F_SETLK, &lock) == 0;
  }
  ~HeldFile() { release(); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool held() const { return held_; }
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool held_ = false;
};

// A batch waits for a file another program holds, as flock does: it says so
// once, and saves every line when the file is let go.
TEST_F(Append, ABatchWaitsForAHeldFileAndSavesEveryLine) {
  dir.write("BL.TXT", "OLD\r\n");
  HeldFile other(dir.path() / "BL.TXT");
  ASSERT_TRUE(other.held());
  Invocation r{{"-f", "FX", "-u", "-n", "-a", "BL.TXT", "-"}, "a\nb\nc\n"};
  const std::string notice = "bannerly: waiting for BL.TXT, which another program holds\n";
  r.on_error_output = [&](const std::string& err) {
    if (err.find(notice) != std::string::npos) other.release();
  };
  r.time_limit_seconds = 60;
  const Result saved = run(r);
  EXPECT_EQ(saved.err, notice);
  EXPECT_EQ(saved.status, 0);
  EXPECT_EQ(dir.read("BL.TXT"), "OLD\r\n" + rows("", "AA ") + rows("", "BB ") + rows("", "CC "));
}

// --wait bounds the wait: the save then fails as the program's does.
TEST_F(Append, WaitGivesUpAfterItsTime) {
  dir.write("BL.TXT", "OLD\r\n");
  const HeldFile other(dir.path() / "BL.TXT");
  ASSERT_TRUE(other.held());
  Invocation r{{"-f", "FX", "-a", "BL.TXT", "--wait", "0.2", "-"}, "a\nb\n"};
  r.time_limit_seconds = 60;
  const Result given_up = run(r);
  EXPECT_EQ(given_up.err, "bannerly: cannot save to BL.TXT: BL.TXT IN USE (0 lines saved)\n");
  EXPECT_EQ(given_up.status, 1);
  EXPECT_EQ(dir.read("BL.TXT"), "OLD\r\n");
}

TEST_F(Append, WaitTakesSecondsAndGoesWithAppend) {
  for (const char* bad : {"-1", "x", "", "1s", "nan", "inf"}) {
    const Result r = run({"-f", "FX", "-a", "BL.TXT", "--wait", bad, "A"});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("invalid time"), std::string::npos) << bad << ": " << r.err;
  }
  const Result alone = run({"-f", "FX", "--wait", "3", "A"});
  EXPECT_EQ(alone.status, 2);
  EXPECT_NE(alone.err.find("--wait goes with --append"), std::string::npos) << alone.err;
  const Result zero = run({"-f", "FX", "-a", "BL.TXT", "--wait=0", "A"});
  EXPECT_EQ(zero.status, 0) << zero.err;
  EXPECT_EQ(dir.read("BL.TXT"), rows("", "AA ") + "\r\n");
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
