// The real terminal through ncursesw: 80x25 CP437 cells as Unicode, 16 colours
// with a bold fallback, blink, cursor shapes, raw keys decoded to PC key
// texts, and the terminal restored on every way out.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "core/terminal.hpp"
#include "core/text_screen.hpp"

namespace curses {

// Thrown out of a key wait to end the program: Ctrl+C, or the terminal is gone.
struct TerminalInterrupt {
  int exit_status;
};

class CursesTerminal;

// The one way a program here runs its screen on the controlling terminal:
// `body` gets the terminal, which is restored on every way out. Ctrl+C ends
// with status 130 and a lost terminal with 129, as the shell reports them;
// any other failure, the terminal restored, is handed to `on_failure`, whose
// result is the exit status.
int run_with_terminal(const std::function<int(CursesTerminal&)>& body,
                      const std::function<int(const std::exception&)>& on_failure);

class CursesTerminal : public core::Terminal {
 public:
  // A terminal of the given type on other descriptors (benchmarks draw to a pty).
  CursesTerminal(int input_fd, int output_fd, const std::string& terminal_type);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void present(const core::TextScreen& screen) override;
  std::optional<core::Key> next_key(double timeout_seconds) override;
  bool last_key_alone(double gap) override;
  double time_of_day() override;
  void sleep_for(double seconds) override;
  void beep() override;
  void tone(int frequency_hz, double seconds) override;
  void suspend() override;
  void resume() override;
  void suspend_showing(const core::TextScreen& screen) override;

 private:
  // The controlling terminal on standard input and output; opened only by
  // run_with_terminal, so that no program can miss its way out on Ctrl+C.
  CursesTerminal();
  friend int run_with_terminal(const std::function<int(CursesTerminal&)>& body,
                               const std::function<int(const std::exception&)>& on_failure);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs `run` on the real terminal; restores the terminal on every way out and
// returns the exit status `run` gave. A failure that stops the program is
// reported on stderr in one line, with status 1.
int run_on_terminal(const std::function<int(core::Terminal&)>& run);

}  // namespace curses
