// A FIFO is opened without blocking and then polled: poll() waits for a
// writer's bytes or its close, and until a writer has come there is no
// hang-up to report, so the wait is the writer's, told after a moment.
#include "core/named_input.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include <cerrno>

namespace core {
namespace {

int poll_input(int fd, int timeout_ms) {
  pollfd in{fd, POLLIN, 0};
  for (;;) {
    const int ready = ::poll(&in, 1, timeout_ms);
    if (ready >= 0 || errno != EINTR) return ready;
  }
}

}  // namespace

void wait_for_writer(int fd, const std::function<void()>& waiting) {
  struct stat info{};
  if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode)) return;
  if (poll_input(fd, kWriterNoticeMs) != 0) return;
  if (waiting) waiting();
  poll_input(fd, -1);
}

UniqueFd open_named_input(const std::string& path, const std::function<void()>& waiting) {
  UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.is_open()) return file;
  wait_for_writer(file.get(), waiting);
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags >= 0) ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
  return file;
}

}  // namespace core
