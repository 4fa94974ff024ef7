// Saves from many processes at once into one BL.TXT: every block whole and
// none lost; and a file held by another saver is reported as in use, the
// file untouched.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "banner/output_file.hpp"
#include "core/unique_fd.hpp"
#include "support/temp_dir.hpp"

namespace {

using testing_support::TempDir;

constexpr int kWriters = 12;
constexpr int kSavesEach = 40;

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
      if (::read(go[0], &start, 1) < 0) ::_exit(3);  // all start together when the pipe closes
      int failed = 0;
      for (int n = 0; n < kSavesEach; ++n)
        failed += banner::append_to_file(file, block(w, n)) != banner::SaveError::none;
      ::_exit(failed == 0 ? 0 : 1);
    }
    writers.push_back(pid);
  }
  ::close(go[0]);
  ::close(go[1]);
  for (const pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's save failed";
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
