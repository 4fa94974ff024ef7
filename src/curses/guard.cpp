// Restoring the terminal from signal handlers and at exit: only
// async-signal-safe calls (write, tcsetattr, tcflush, unlink, raise) on state
// saved beforehand, then the signal goes on to its default action.
#include "curses/guard.hpp"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "core/leftover_file.hpp"
#include "core/posix_io.hpp"

namespace curses {

using core::remove_file_of_abrupt_end;
using core::UniqueFd;
using core::write_all;

namespace {

// Ending signals restore and then end the program as they would have; the
// crash signals do the same after a fault.
constexpr std::array kEndingSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                       SIGABRT, SIGBUS,  SIGFPE, SIGILL};

// What the handlers need, saved while the program is still sane.
struct Saved {
  int input_fd = -1;
  int output_fd = -1;
  termios modes{};
  bool have_modes = false;
  std::array<char, 512> reset{};
  std::size_t reset_length = 0;
  int resize_write = -1;
  std::atomic<bool> armed{false};
  bool exists = false;
};
static_assert(std::atomic<bool>::is_always_lock_free, "the handlers test the flag");
Saved saved;

std::array<struct sigaction, kEndingSignals.size()> previous_ending{};
struct sigaction previous_resize{};
stack_t previous_stack{};
// Also there when the program's stack has overflowed. Static, so that no
// constructor or exit-time destructor runs for it on roads without a terminal.
alignas(16) std::array<char, std::size_t{64} * 1024> signal_stack{};
bool exit_hook_registered = false;

void restore_now() {
  if (!saved.armed.exchange(false)) return;
  write_all(saved.output_fd, std::string_view(saved.reset.data(), saved.reset_length));
  if (saved.have_modes) ::tcsetattr(saved.input_fd, TCSAFLUSH, &saved.modes);
  ::tcflush(saved.input_fd, TCIFLUSH);
}

}  // namespace

// C linkage for sigaction and atexit; internal linkage, so that no name of the
// C library (on_exit) is shadowed.
extern "C" {

static void terminal_guard_on_ending_signal(int signal_number) {
  restore_now();
  remove_file_of_abrupt_end();
  // The handler was reset on entry and the signal is blocked until it returns:
  // then it ends the program as it would have.
  ::raise(signal_number);
}

static void terminal_guard_on_resize_signal(int) {
  const int saved_errno = errno;
  if (saved.resize_write >= 0) {
    const char byte = 'r';
    [[maybe_unused]] const ssize_t n = ::write(saved.resize_write, &byte, 1);
  }
  errno = saved_errno;
}

static void terminal_guard_at_exit() {
  restore_now();
}

}  // extern "C"

TerminalGuard::TerminalGuard(int input_fd, int output_fd) {
  if (saved.exists) throw std::logic_error("only one terminal can be open at a time");
  int fds[2];
  if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe");
  resize_read_ = UniqueFd(fds[0]);
  resize_write_ = UniqueFd(fds[1]);

  saved.exists = true;
  saved.input_fd = input_fd;
  saved.output_fd = output_fd;
  saved.have_modes = ::tcgetattr(input_fd, &saved.modes) == 0;
  saved.reset_length = 0;
  saved.resize_write = resize_write_.get();
  saved.armed = true;

  stack_t stack{};
  stack.ss_sp = signal_stack.data();
  stack.ss_size = signal_stack.size();
  ::sigaltstack(&stack, &previous_stack);

  // While one ending signal restores the terminal, the others wait.
  struct sigaction ending{};
  ending.sa_handler = terminal_guard_on_ending_signal;
  ending.sa_flags = SA_RESETHAND | SA_ONSTACK;
  sigemptyset(&ending.sa_mask);
  for (const int signal_number : kEndingSignals) sigaddset(&ending.sa_mask, signal_number);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
    ::sigaction(kEndingSignals[i], &ending, &previous_ending[i]);

  struct sigaction resize{};
  resize.sa_handler = terminal_guard_on_resize_signal;
  resize.sa_flags = SA_RESTART;
  sigemptyset(&resize.sa_mask);
  ::sigaction(SIGWINCH, &resize, &previous_resize);

  if (!exit_hook_registered) exit_hook_registered = std::atexit(terminal_guard_at_exit) == 0;
}

TerminalGuard::~TerminalGuard() {
  restore_now();
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
    ::sigaction(kEndingSignals[i], &previous_ending[i], nullptr);
  ::sigaction(SIGWINCH, &previous_resize, nullptr);
  ::sigaltstack(&previous_stack, nullptr);
  saved.resize_write = -1;
  saved.exists = false;
}

void TerminalGuard::set_reset_text(const std::string& text) {
  const std::size_t length = std::min(text.size(), saved.reset.size());
  const bool was_armed = saved.armed.exchange(false);  // no handler reads a half-written text
  std::memcpy(saved.reset.data(), text.data(), length);
  saved.reset_length = length;
  saved.armed = was_armed;
}

bool TerminalGuard::take_resize() {
  bool resized = false;
  char buffer[64];
  while (::read(resize_read_.get(), buffer, sizeof buffer) > 0) resized = true;
  return resized;
}

void TerminalGuard::discard_typeahead() const {
  ::tcflush(saved.input_fd, TCIFLUSH);
}

void TerminalGuard::disarm() {
  saved.armed = false;
}

}  // namespace curses
