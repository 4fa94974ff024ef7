// An 80x25 pseudo-terminal for the benchmarks that measure what reaches a real
// terminal: the program draws on its terminal side, a thread reads the other
// side continuously so the drawing side never blocks on a full buffer.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "core/text_screen.hpp"

namespace bench {

class Pty {
 public:
  Pty() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    name_ = ::ptsname(master_);
    terminal_ = ::open(name_.c_str(), O_RDWR | O_NOCTTY);
    winsize size{};
    size.ws_row = core::kRows;
    size.ws_col = core::kColumns;
    if (terminal_ >= 0) ::ioctl(terminal_, TIOCSWINSZ, &size);
    reader_ = std::thread([this] { read_all(); });
  }
  ~Pty() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (terminal_ >= 0) ::close(terminal_);
    if (master_ >= 0) ::close(master_);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  bool ready() const { return master_ >= 0 && terminal_ >= 0; }
  int terminal_fd() const { return terminal_; }
  const std::string& terminal_name() const { return name_; }
  void send(std::string_view bytes) const {
    [[maybe_unused]] auto n = ::write(master_, bytes.data(), bytes.size());
  }

  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return output_.size();
  }
  // Waits until `text` has been sent after position `from`; its position, or nothing after the time.
  std::optional<std::size_t> wait_for(std::string_view text, std::size_t from, double seconds) const {
    std::unique_lock lock(mutex_);
    std::optional<std::size_t> at;
    arrived_.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
      const std::size_t pos = output_.find(text, from);
      if (pos != std::string::npos) at = pos;
      return at.has_value();
    });
    return at;
  }
  // The bytes sent since the last measure: a mark written to the terminal
  // side tells where they end.
  std::size_t drain() {
    const std::string mark = "\x01mark" + std::to_string(++marks_) + "\x01";
    [[maybe_unused]] auto n = ::write(terminal_, mark.data(), mark.size());
    const auto at = wait_for(mark, drained_, 5);
    const std::size_t bytes = at ? *at - drained_ : 0;
    drained_ = at ? *at + mark.size() : size();
    return bytes;
  }
  // The bytes the drawing side sent for what `draw` does.
  template <typename Draw>
  std::size_t bytes_of(Draw draw) {
    drain();
    draw();
    return drain();
  }

 private:
  void read_all() {
    char buffer[8192];
    while (!stop_) {
      pollfd in{master_, POLLIN, 0};
      if (::poll(&in, 1, 20) <= 0) continue;
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      std::lock_guard lock(mutex_);
      output_.append(buffer, static_cast<std::size_t>(n));
      arrived_.notify_all();
    }
  }

  int master_ = -1;
  int terminal_ = -1;
  std::string name_;
  std::thread reader_;
  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::string output_;
  std::atomic<bool> stop_{false};
  int marks_ = 0;
  std::size_t drained_ = 0;
};

}  // namespace bench
