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
#include <vector>

#include "core/leftover_file.hpp"
#include "core/posix_io.hpp"

namespace curses {

using core::remove_file_of_abrupt_end;
using core::UniqueFd;
using core::write_all;

namespace {

// Ending signals restore and then end the program as they would have: every
// signal whose default action ends the process and that can be caught (the
// real-time ones too, added at run time); the crash signals after a fault.
constexpr std::array kFixedEndingSignals = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGSEGV, SIGABRT, SIGBUS,
                                            SIGFPE,  SIGILL,  SIGTRAP,   SIGSYS,  SIGUSR1, SIGUSR2, SIGALRM,
                                            SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPIPE, SIGPOLL};

std::vector<int> ending_signals() {
  std::vector<int> signals(kFixedEndingSignals.begin(), kFixedEndingSignals.end());
  // Not on every architecture.
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) signals.push_back(number);
  return signals;
}

// What the handlers need, saved while the program is still sane.
struct Saved {
  int input_fd = -1;
  int output_fd = -1;
  termios modes{};
  bool have_modes = false;
  std::array<char, 512> reset{};
  std::size_t reset_length = 0;
  std::array<char, 256> setup{};  // what sets the terminal up again after a stop
  std::size_t setup_length = 0;
  std::atomic<bool> in_program{true};  // false while a child has the terminal
  int resize_write = -1;
  std::atomic<bool> armed{false};
  bool exists = false;
};
static_assert(std::atomic<bool>::is_always_lock_free, "the handlers test the flag");
Saved saved;

std::vector<int> caught_signals;  // the ending signals handled, fixed before any handler runs
std::array<struct sigaction, NSIG> previous_ending{};
struct sigaction previous_resize{};
struct sigaction previous_stop{};
struct sigaction stop_action{};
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

static void terminal_guard_poke_redraw() {
  if (saved.resize_write >= 0) {
    const char byte = 'r';
    [[maybe_unused]] const ssize_t n = ::write(saved.resize_write, &byte, 1);
  }
}

static void terminal_guard_on_resize_signal(int) {
  const int saved_errno = errno;
  terminal_guard_poke_redraw();
  errno = saved_errno;
}

// Ctrl+Z from outside (the program reads the key itself) or a job control
// stop: the terminal as it was found while stopped, the program's own again
// when continued, and the screen redrawn by the next key wait.
static void terminal_guard_on_stop_signal(int signal_number) {
  const int saved_errno = errno;
  termios program{};
  const bool set_up =
      saved.armed && saved.in_program && saved.have_modes && ::tcgetattr(saved.input_fd, &program) == 0;
  if (set_up) {
    write_all(saved.output_fd, std::string_view(saved.reset.data(), saved.reset_length));
    ::tcsetattr(saved.input_fd, TCSADRAIN, &saved.modes);
  }
  struct sigaction stop_now{};
  stop_now.sa_handler = SIG_DFL;
  sigemptyset(&stop_now.sa_mask);
  ::sigaction(signal_number, &stop_now, nullptr);
  sigset_t only{};
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigset_t before{};
  ::sigprocmask(SIG_UNBLOCK, &only, &before);
  ::raise(signal_number);
  // Continued.
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  ::sigaction(signal_number, &stop_action, nullptr);
  if (set_up) {
    ::tcsetattr(saved.input_fd, TCSADRAIN, &program);
    write_all(saved.output_fd, std::string_view(saved.setup.data(), saved.setup_length));
    terminal_guard_poke_redraw();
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
  caught_signals = ending_signals();
  struct sigaction ending{};
  ending.sa_handler = terminal_guard_on_ending_signal;
  ending.sa_flags = SA_RESETHAND | SA_ONSTACK;
  sigemptyset(&ending.sa_mask);
  for (const int signal_number : caught_signals) sigaddset(&ending.sa_mask, signal_number);
  for (const int signal_number : caught_signals)
    ::sigaction(signal_number, &ending, &previous_ending[static_cast<std::size_t>(signal_number)]);

  // Set before curses starts, so that curses leaves the stop to this guard.
  stop_action.sa_handler = terminal_guard_on_stop_signal;
  stop_action.sa_flags = SA_RESTART;
  sigemptyset(&stop_action.sa_mask);
  ::sigaction(SIGTSTP, &stop_action, &previous_stop);

  struct sigaction resize{};
  resize.sa_handler = terminal_guard_on_resize_signal;
  resize.sa_flags = SA_RESTART;
  sigemptyset(&resize.sa_mask);
  ::sigaction(SIGWINCH, &resize, &previous_resize);

  if (!exit_hook_registered) exit_hook_registered = std::atexit(terminal_guard_at_exit) == 0;
}

TerminalGuard::~TerminalGuard() {
  restore_now();
  for (const int signal_number : caught_signals)
    ::sigaction(signal_number, &previous_ending[static_cast<std::size_t>(signal_number)], nullptr);
  ::sigaction(SIGWINCH, &previous_resize, nullptr);
  ::sigaction(SIGTSTP, &previous_stop, nullptr);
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

void TerminalGuard::set_setup_text(const std::string& text) {
  const std::size_t length = std::min(text.size(), saved.setup.size());
  const bool was_in_program = saved.in_program.exchange(false);
  std::memcpy(saved.setup.data(), text.data(), length);
  saved.setup_length = length;
  saved.in_program = was_in_program;
}

void TerminalGuard::set_in_program(bool in_program) {
  saved.in_program = in_program;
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
