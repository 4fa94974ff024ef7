// Whole writes and reads, and interrupted reads, over a file descriptor.
#include "core/posix_io.hpp"

#include <unistd.h>

#include <cerrno>

namespace core {
namespace {

// Calls `step(done)` (a write or read of what is left after `done` bytes)
// until all `size` bytes went through. An empty step means the disk is full
// for a write, the file too short for a read.
template <typename Step>
bool whole(std::size_t size, int empty_error, Step step) noexcept {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = step(done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = empty_error;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool write_all(int fd, std::string_view bytes) noexcept {
  return whole(bytes.size(), ENOSPC,
               [&](std::size_t done) { return ::write(fd, bytes.data() + done, bytes.size() - done); });
}

bool write_all_at(int fd, std::string_view bytes, off_t at) noexcept {
  return whole(bytes.size(), ENOSPC, [&](std::size_t done) {
    return ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
  });
}

bool read_all_at(int fd, std::span<char> into, off_t at) noexcept {
  return whole(into.size(), EIO, [&](std::size_t done) {
    return ::pread(fd, into.data() + done, into.size() - done, at + static_cast<off_t>(done));
  });
}

ssize_t read_some(int fd, void* buffer, std::size_t size) noexcept {
  for (;;) {
    const ssize_t got = ::read(fd, buffer, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

}  // namespace core
