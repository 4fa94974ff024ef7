// Reading costs the same small memory whatever the input holds: a font that
// is one field of tens of megabytes, a saved file or standard input without a
// line end. The witness is the kernel's peak resident size of the running
// program (VmHWM in /proc), read while it waits for more input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

constexpr long kPeakLimitKb = 8 * 1024;
constexpr long long kMiB = 1 << 20;
constexpr int kTimeLimitSeconds = 120;

std::optional<std::string> proc_field(pid_t pid, const std::string& file, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  return std::nullopt;
}

// The one-letter state of the process (R running, S sleeping, ...).
char state_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

long long number_in(const std::optional<std::string>& text) {
  return text ? std::stoll(*text) : -1;
}

bool pipe_empty(int fd) {
  int waiting = 0;
  return ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting == 0;
}

// Runs bannerly, writes `input` to it and, once it sleeps with `must_read`
// bytes read (its input and files) and its output taken, reads its peak
// resident size; then ends its input. nullopt when it never came to wait
// (killed at the time limit) or /proc did not say.
std::optional<long> peak_while_waiting(const std::vector<std::string>& args, const std::string& input,
                                       long long must_read) {
  int in[2], out[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    for (int fd = 3; fd < 256; ++fd) ::close(fd);
    std::vector<char*> argv;
    const std::string program = bannerly_path();
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);
  ::fcntl(out[0], F_SETFL, O_NONBLOCK);
  std::size_t written = 0;
  std::optional<long> peak;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeLimitSeconds);
  std::vector<char> drain(1 << 16);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd fds[2] = {{out[0], POLLIN, 0},
                     {in[1], static_cast<short>(written < input.size() ? POLLOUT : 0), 0}};
    ::poll(fds, 2, 10);
    while (::read(out[0], drain.data(), drain.size()) > 0) {
    }
    if (written < input.size()) {
      const ssize_t n = ::write(in[1], input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      continue;
    }
    // Asleep with everything read and nothing of its output left unread: it
    // waits for the next line.
    const long long read_so_far = number_in(proc_field(pid, "io", "rchar:"));
    if (state_of(pid) == 'S' && read_so_far >= must_read && pipe_empty(out[0])) {
      const long long kb = number_in(proc_field(pid, "status", "VmHWM:"));
      if (kb >= 0) peak = static_cast<long>(kb);
      break;
    }
  }
  if (!peak) ::kill(pid, SIGKILL);
  ::close(in[1]);
  while (::read(out[0], drain.data(), drain.size()) != 0) {
    pollfd wait_out{out[0], POLLIN, 0};
    ::poll(&wait_out, 1, 100);
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return peak;
}

// `head` followed by zero bytes to `size` (a sparse file: no disk space).
void write_sparse(const std::filesystem::path& path, const std::string& head, long long size) {
  std::ofstream(path, std::ios::binary) << head;
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  long long file_bytes;  // what it reads of files besides its input
};

TEST(PeakMemory, StaysSmallWhateverTheInputHolds) {
  if (!proc_field(::getpid(), "status", "VmHWM:")) GTEST_SKIP() << "no VmHWM in /proc here";
  TempDir dir;
  dir.write("FONT-FX.DAT", font_file(fx_glyph));
  write_sparse(dir.path() / "FONT-ZY.DAT", "", 64 * kMiB);    // one unquoted field of NULs
  write_sparse(dir.path() / "FONT-ZQ.DAT", "\"", 64 * kMiB);  // one quoted field
  dir.write("FONT-ZT.DAT", std::string(32 * kMiB, 'x'));      // one unquoted field of text
  // A name index whose first line has no end for 64 MiB; the entry after it still counts.
  const std::string entry = "\nFX\tFixture\n";
  write_sparse(dir.path() / "font-names.tsv", "", 64 * kMiB);
  std::ofstream(dir.path() / "font-names.tsv", std::ios::binary | std::ios::app) << entry;
  const std::string text(32 * kMiB, 'x'), blanks(32 * kMiB, ' ');
  const std::vector<Case> cases = {
      {"a font of one field of NULs", {"-d", ".", "-f", "ZY", "-"}, "", 64 * kMiB},
      {"a font of one quoted field", {"-d", ".", "-f", "ZQ", "-"}, "", 64 * kMiB},
      {"a font of one field of text", {"-d", ".", "-f", "ZT", "-"}, "", 32 * kMiB},
      {"a name index of one long line",
       {"-d", ".", "-f", "Fixture", "-"},
       "",
       64 * kMiB + static_cast<long long>(entry.size())},
      {"a saved file of one long line", {"-x", "-"}, text, 0},
      {"a saved file of one long line of blanks", {"-x", "-"}, "x" + blanks, 0},
      {"a line of standard input too long to draw", {"-d", ".", "-f", "FX", "-"}, text, 0},
  };
  for (const Case& c : cases) {
    const long long must_read = c.file_bytes + static_cast<long long>(c.input.size());
    const std::optional<long> peak = peak_while_waiting(c.args, c.input, must_read);
    ASSERT_TRUE(peak.has_value()) << c.name << ": never came to wait for input";
    EXPECT_LT(*peak, kPeakLimitKb) << c.name << ": peak resident " << *peak << " kB";
  }
}

}  // namespace
}  // namespace cli_test
