// --append: the bytes of the program's saves (code page 437, CR LF, the
// indentation, the separator line, the end-of-file byte rule), a save that
// fails saying why and how many lines were saved before it, and the wait for
// a file another program holds; a batch's one sync, and a batch stopped by a
// signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"
#include "support/traced_run.hpp"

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

// A mark's tail of blanks longer than the save goes with it: the file ends
// where the save does, and the next save starts at a line's beginning.
TEST_F(Append, ASaveFromAnEndMarkEndsTheFile) {
  dir.write("OUT.TXT", "old\r\n\x1A\r\n" + std::string(50, ' '));
  run({"-f", "FX", "-a", "OUT.TXT", "A"});
  run({"-f", "FX", "-a", "OUT.TXT", "B"});
  EXPECT_EQ(dir.read("OUT.TXT"), "old\r\n" + rows("", "AA ") + "\r\n" + rows("", "BB ") + "\r\n");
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
  EXPECT_EQ(one.err, "bannerly: cannot save to t.txt: t.txt HAS TEXT AFTER AN END MARK\n");
  EXPECT_EQ(one.status, 1);
  const Result batch = run({"-f", "FX", "-a", "t.txt", "-"}, "a\nb\n");
  EXPECT_EQ(batch.err, "bannerly: cannot save to t.txt: t.txt HAS TEXT AFTER AN END MARK (0 lines saved)\n");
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

// The syncs of a run, counted by strace: a batch syncs once at its end, a
// single save (the text as arguments) syncs itself.
TEST_F(Append, ABatchSyncsOnceAtItsEnd) {
  if (!testing_support::strace_works()) GTEST_SKIP() << "strace cannot trace here";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int lines;
  };
  const Case cases[] = {
      {"twenty lines", {"-f", "FX", "-u", "-a", "OUT.TXT", "-"}, 20},
      {"one line", {"-f", "FX", "-u", "-a", "OUT.TXT", "-"}, 1},
      {"the text as arguments", {"-f", "FX", "-u", "-a", "OUT.TXT", "A"}, 0},
  };
  for (const Case& c : cases) {
    std::string input;
    for (int i = 0; i < c.lines; ++i) input += "a\n";
    dir.write("lines.txt", input);
    dir.write("OUT.TXT", "");
    testing_support::TracedRun traced;
    traced.argv = {bannerly_path()};
    traced.argv.insert(traced.argv.end(), c.args.begin(), c.args.end());
    traced.logged = {"fsync", "fdatasync", "sync_file_range", "syncfs", "sync", "msync"};
    traced.log = dir.path() / "calls.log";
    traced.input_file = (dir.path() / "lines.txt").string();
    ASSERT_EQ(testing_support::wait_for_end(testing_support::start_traced(traced)), 0) << c.name;
    int syncs = 0;
    for (const std::string& call : traced.logged) syncs += testing_support::calls_in_log(traced.log, call);
    EXPECT_EQ(syncs, 1) << c.name << "; the calls logged:\n" << dir.read("calls.log");
    EXPECT_EQ(testing_support::calls_in_log(traced.log, "fsync"), 1) << c.name;
    const std::string one = rows("", "AA ") + "\r\n";
    EXPECT_EQ(dir.read("OUT.TXT").size(), one.size() * static_cast<std::size_t>(std::max(c.lines, 1)))
        << c.name;
  }
}

// What a batch stopped by a signal must leave: whole banners only, as many as
// it says it saved.
void expect_whole_banners(const std::string& file, const std::string& one, const std::string& err,
                          int at_least) {
  ASSERT_FALSE(one.empty());
  const std::size_t count = file.size() / one.size();
  EXPECT_EQ(file.size() % one.size(), 0u) << "a part of a banner:\n" << file;
  std::string expected;
  for (std::size_t i = 0; i < count; ++i) expected += one;
  EXPECT_EQ(file, expected);
  EXPECT_GE(count, static_cast<std::size_t>(at_least));
  EXPECT_EQ(err, "bannerly: stopped by SIGTERM (" + std::to_string(count) + " lines saved)\n");
}

// Stopped while it waits for the next line of a pipe that stays open.
TEST_F(Append, ABatchStoppedWhileItWaitsSaysWhatItSaved) {
  int in[2], err[2];
  ASSERT_EQ(::pipe(in), 0);
  ASSERT_EQ(::pipe(err), 0);
  const std::string program = bannerly_path();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(err[1], 2);
    for (int fd = 3; fd < 256; ++fd) ::close(fd);
    ::execl(program.c_str(), program.c_str(), "-f", "FX", "-u", "-a", "OUT.TXT", "-", nullptr);
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(err[1]);
  const std::string one = rows("", "AA ") + "\r\n";
  ASSERT_EQ(::write(in[1], "a\na\na\n", 6), 6);
  // The three saves are in the file; a time limit only against a hang.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (dir.read("OUT.TXT").size() < 3 * one.size() && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ::kill(pid, SIGTERM);
  std::string said;
  char chunk[512];
  for (ssize_t got; (got = ::read(err[0], chunk, sizeof chunk)) > 0;)
    said.append(chunk, static_cast<std::size_t>(got));
  ::close(err[0]);
  ::close(in[1]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  expect_whole_banners(dir.read("OUT.TXT"), one, said, 3);
  EXPECT_EQ(said, "bannerly: stopped by SIGTERM (3 lines saved)\n");
}

// Stopped in the middle of its saves: each write is slowed under strace and
// the signal comes while one waits to be made.
TEST_F(Append, ABatchStoppedInTheMiddleLeavesWholeBannersOnly) {
  if (!testing_support::strace_works()) GTEST_SKIP() << "strace cannot trace here";
  std::string input;
  for (int i = 0; i < 200; ++i) input += "a\n";
  dir.write("lines.txt", input);
  testing_support::TracedRun traced;
  traced.argv = {bannerly_path(), "-f", "FX", "-u", "-a", "OUT.TXT", "-"};
  traced.slowed = {"pwrite64"};
  traced.delay_microseconds = 20'000;
  traced.log = dir.path() / "calls.log";
  traced.input_file = (dir.path() / "lines.txt").string();
  traced.error_file = (dir.path() / "said.txt").string();
  const pid_t tracer = testing_support::start_traced(traced);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (testing_support::calls_in_log(traced.log, "pwrite64") < 3 &&
         std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  const pid_t batch = testing_support::first_pid_in_log(traced.log);
  ASSERT_GT(batch, 0);
  ::kill(batch, SIGTERM);
  const int status = testing_support::wait_for_end(tracer);
  SCOPED_TRACE("strace ended with " + std::to_string(status) + "; the calls logged:\n" +
               dir.read("calls.log").substr(0, 2000));
  const std::string file = dir.read("OUT.TXT");
  expect_whole_banners(file, rows("", "AA ") + "\r\n", dir.read("said.txt"), 3);
  EXPECT_LT(file.size(), 200 * (rows("", "AA ") + "\r\n").size()) << "stopped before the end";
}

}  // namespace
}  // namespace cli_test
