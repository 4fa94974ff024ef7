// Whole writes and reads: every byte through a pipe in order, a full disk and
// a short file reported by errno, a reader that stops when told to.
#include "core/posix_io.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <thread>

#include "core/unique_fd.hpp"

namespace {

struct PipeEnds {
  core::UniqueFd read, write;
};

// Each end gets its own UniqueFd, so a test can close the write end alone and leave the read end
// open.
PipeEnds make_pipe() {
  std::array<int, 2> fds{};
  EXPECT_EQ(::pipe(fds.data()), 0);
  return {core::UniqueFd(fds[0]), core::UniqueFd(fds[1])};
}

TEST(PosixIo, MoreThanAPipeHoldsGoesThroughInChunks) {
  PipeEnds ends = make_pipe();
  // 307200 bytes exceed the usual 64 KiB of a Linux pipe, so the writer blocks until the reader
  // drains it. That is why writing needs its own thread.
  std::string sent(300 * 1024, '\0');
  // Seven is odd, so the bytes run through 256 different values before repeating, and most lost or
  // swapped pieces would show.
  for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>(i * 7);
  std::thread writer([&] {
    EXPECT_TRUE(core::write_all(ends.write.get(), sent));
    // The reader sees end of file only once the write end is closed; without this read_chunks
    // would wait for more.
    EXPECT_TRUE(ends.write.close());
  });
  std::string received;
  std::array<char, 1000> buffer{};
  EXPECT_TRUE(core::read_chunks(ends.read.get(), buffer, [&](std::string_view got) {
    EXPECT_LE(got.size(), buffer.size());
    received += got;
    return true;
  }));
  writer.join();
  EXPECT_EQ(received, sent);
}

TEST(PosixIo, ReadingStopsWhenTheTakerSaysSo) {
  PipeEnds ends = make_pipe();
  ASSERT_TRUE(core::write_all(ends.write.get(), "abcdef"));
  std::array<char, 2> buffer{};
  int chunks = 0;
  // The taker accepts "ab" and stops at "cd". Stopping early still counts as success.
  EXPECT_TRUE(core::read_chunks(ends.read.get(), buffer, [&](std::string_view) { return ++chunks < 2; }));
  EXPECT_EQ(chunks, 2);
  char rest[8] = {};
  EXPECT_EQ(core::read_some(ends.read.get(), rest, sizeof rest), 2);  // "ef" is still there
  EXPECT_EQ(std::string(rest, 2), "ef");
}

TEST(PosixIo, FailuresComeWithTheirErrno) {
  const core::UniqueFd full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
  if (!full.is_open()) GTEST_SKIP() << "no /dev/full here";
  errno = 0;
  EXPECT_FALSE(core::write_all(full.get(), "x"));
  EXPECT_EQ(errno, ENOSPC);

  char name[] = "/tmp/posix_io_testXXXXXX";
  const core::UniqueFd file(::mkstemp(name));
  ASSERT_TRUE(file.is_open());
  ::unlink(name);
  // The tail goes in first, at offset 6, so the right result depends on the offsets and not on the
  // order of writing.
  ASSERT_TRUE(core::write_all_at(file.get(), "world", 6));
  ASSERT_TRUE(core::write_all_at(file.get(), "hello ", 0));
  std::array<char, 11> whole{};
  ASSERT_TRUE(core::read_all_at(file.get(), whole, 0));
  EXPECT_EQ(std::string(whole.data(), whole.size()), "hello world");
  std::array<char, 4> past_end{};
  errno = 0;
  // Four bytes from offset 9 of an 11-byte file leave only two to read. The system reports no
  // error for that, so EIO must come from read_all_at.
  EXPECT_FALSE(core::read_all_at(file.get(), past_end, 9));
  EXPECT_EQ(errno, EIO);
}

}  // namespace
