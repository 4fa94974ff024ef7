// The platform under the program: shows a TextScreen, delivers keys, keeps
// the time of day, sounds, and lends itself to child programs.
// CursesTerminal is the real one, ScriptedTerminal the one tests drive.
#pragma once

#include <optional>

#include "core/key.hpp"

namespace core {

class TextScreen;

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Makes the display show the screen model; only what changed is sent.
  virtual void present(const TextScreen& screen) = 0;

  // Waits at most timeout_seconds (negative: without limit) for a key press
  // or a paste; nullopt when the time ran out. Never spins.
  virtual std::optional<Key> next_key(double timeout_seconds) = 0;

  // Whether the key next_key() last returned was pressed on its own: alone in
  // its read from the terminal, at least `gap` seconds after the input before
  // it, and with none after it within `gap` (waited for here). A terminal
  // that cannot tell says yes.
  virtual bool last_key_alone(double gap) {
    (void)gap;
    return true;
  }

  // Seconds since midnight, with the system clock's full resolution.
  virtual double time_of_day() = 0;

  // Sleeps without reading keys (they stay buffered).
  virtual void sleep_for(double seconds) = 0;

  virtual void beep() = 0;
  virtual void tone(int frequency_hz, double seconds) = 0;

  // Hands the real terminal to a child program and takes it back afterwards;
  // the next present() after resume() redraws every cell.
  virtual void suspend() = 0;
  virtual void resume() = 0;
  // Hands the terminal to a child that goes on on the program's screen: the
  // display shows `screen` (the whole display cleared in its current colour),
  // with the cursor at its cursor. resume() takes the terminal back.
  virtual void suspend_showing(const TextScreen& screen) {
    (void)screen;
    suspend();
  }
};

}  // namespace core
