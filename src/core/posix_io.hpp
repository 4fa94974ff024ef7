// Whole writes and reads over a file descriptor: an interrupted call is made
// again and a short write goes on where it stopped. Only write, read and
// their positioned forms are called, so a signal handler or a forked child
// may use them.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <span>
#include <string_view>

namespace core {

// False with errno set when the bytes could not all be written; a write that
// takes nothing counts as a full disk (ENOSPC).
bool write_all(int fd, std::string_view bytes) noexcept;
// The same at a place in the file, leaving the file offset alone.
bool write_all_at(int fd, std::string_view bytes, off_t at) noexcept;

// Fills `into` from a place in the file; a file that ends first is EIO.
bool read_all_at(int fd, std::span<char> into, off_t at) noexcept;

// One read, made again when a signal interrupts it: the count, 0 at the end of
// the file, or -1 with errno set.
ssize_t read_some(int fd, void* buffer, std::size_t size) noexcept;

// Reads to the end through `buffer`, handing each chunk to `take` until it
// returns false. False with errno set when a read fails.
template <typename Take>
bool read_chunks(int fd, std::span<char> buffer, Take take) {
  for (;;) {
    const ssize_t got = read_some(fd, buffer.data(), buffer.size());
    if (got < 0) return false;
    if (got == 0 || !take(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) return true;
  }
}

}  // namespace core
