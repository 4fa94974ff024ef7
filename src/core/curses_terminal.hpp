// The real terminal through ncursesw: 80x25 CP437 cells as Unicode, 16 colours
// with a bold fallback, blink, cursor shapes, raw keys decoded to PC key
// texts, and the terminal restored on every way out.
#pragma once

#include <memory>

#include "core/program.hpp"
#include "core/terminal.hpp"

namespace core {

class CursesTerminal : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void present(const TextScreen& screen) override;
  std::optional<std::string> next_key(double timeout_seconds) override;
  double time_of_day() override;
  void sleep_for(double seconds) override;
  void beep() override;
  void tone(int frequency_hz, double seconds) override;
  void suspend() override;
  void resume() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs the program on the real terminal from `first`; restores the terminal on
// every way out and returns the exit status.
int run_on_terminal(Step first);

}  // namespace core
