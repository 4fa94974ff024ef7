// Saves from many processes at once into one BL.TXT: every block whole and
// none lost; and a file held by another saver is reported as in use, the
// file untouched.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "banner/output_file.hpp"
#include "core/unique_fd.hpp"
#include "support/temp_dir.hpp"

namespace {

using testing_support::TempDir;

constexpr int kWriters = 12;
constexpr int kSavesEach = 40;
constexpr int kNeverStarted = 255;  // a writer's status beside those of its failed saves

// Writer w's save n: lines of different lengths, so that a block written over
// another leaves a fragment behind; a block starts with '<' and ends with ">\r\n".
std::string block(int writer, int save) {
  std::string out = "<" + std::to_string(writer) + ":" + std::to_string(save) + "\r\n";
  out += std::string(static_cast<std::size_t>(1 + (writer * 7 + save * 13) % 60), 'A' + writer) + "\r\n";
  return out + ">\r\n";
}

TEST(ConcurrentSaves, EveryBlockArrivesWholeAndOnce) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "BL.TXT";
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(go[1]);
      char start;
      if (::read(go[0], &start, 1) < 0) ::_exit(kNeverStarted);  // all start together when the pipe closes
      // Each waits as long as the others hold the file: what is tested is that
      // nothing is lost or torn, not how long a busy disk takes to sync.
      banner::LockWait without_limit;
      without_limit.limit = std::nullopt;
      for (int n = 0; n < kSavesEach; ++n)
        if (const auto error = banner::append_to_file(file, block(w, n), without_limit);
            error != banner::SaveError::none)
          ::_exit(static_cast<int>(error));
      ::_exit(0);
    }
    writers.push_back(pid);
  }
  ::close(go[0]);
  ::close(go[1]);
  for (const pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    if (!WIFEXITED(status)) {
      ADD_FAILURE() << "a writer ended by signal " << WTERMSIG(status);
      continue;
    }
    const int code = WEXITSTATUS(status);
    if (code == kNeverStarted)
      ADD_FAILURE() << "a writer never started";
    else
      EXPECT_EQ(code, 0) << "a writer's save failed: "
                         << banner::save_error_text(static_cast<banner::SaveError>(code));
  }

  const std::string bytes = dir.read("BL.TXT");
  std::map<std::string, int> seen;
  std::size_t at = 0, fragments = 0;
  while (at < bytes.size()) {
    const std::size_t end = bytes.find(">\r\n", at);
    if (bytes[at] != '<' || end == std::string::npos) {
      ++fragments;
      break;
    }
    ++seen[bytes.substr(at, end + 3 - at)];
    at = end + 3;
  }
  EXPECT_EQ(fragments, 0u);
  int whole = 0;
  for (int w = 0; w < kWriters; ++w)
    for (int n = 0; n < kSavesEach; ++n) {
      const auto it = seen.find(block(w, n));
      whole += it != seen.end() && it->second == 1;
    }
  EXPECT_EQ(whole, kWriters * kSavesEach);
}

TEST(ConcurrentSaves, AFileHeldByAnotherSaverIsInUse) {
  TempDir dir;
  dir.write("BL.TXT", "OLD\r\n");
  const core::UniqueFd other(::open((dir.path() / "BL.TXT").c_str(), O_RDWR | O_CLOEXEC));
  struct flock lock{};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(other.get(), F_OFD_SETLK, &lock), 0);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(banner::append_to_file(dir.path() / "BL.TXT", "NEW\r\n"), banner::SaveError::in_use);
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(waited, 1.0) << "it gave up without waiting";
  EXPECT_EQ(dir.read("BL.TXT"), "OLD\r\n");
  EXPECT_EQ(banner::save_error_text(banner::SaveError::in_use), "BL.TXT IN USE");
}

}  // namespace
