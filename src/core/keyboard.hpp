// The keyboard layer over a Terminal: key reads that never wait, the wait for
// any key, the line editor, function-key texts, the 1/18.2 s clock and sounds.
// Everything drawn on the TextScreen is presented before a key or the clock is read.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/key.hpp"

namespace core {

class TextScreen;
class Terminal;

// PC scan codes of the extended keys ("\0" + code).
namespace scan {
inline constexpr int shift_tab = 15, alt_a = 30, f1 = 59, f10 = 68, home = 71, up = 72, page_up = 73,
                     left = 75, right = 77, end = 79, down = 80, page_down = 81, ins = 82, del = 83,
                     ctrl_left = 115, ctrl_right = 116, ctrl_end = 117, ctrl_page_down = 118, ctrl_home = 119,
                     f11 = 133, f12 = 134;
}  // namespace scan

// Keys closer than this are a paste or a repeat, not keys pressed one by one.
inline constexpr double kBurstGap = 0.030;

// The two-character key text of an extended key.
std::string extended_key(int scan_code);

class Keyboard {
 public:
  Keyboard(Terminal& terminal, TextScreen& screen);

  // One key or the next character of a function-key text; "" when none is
  // waiting. Pastes are for read_line only: the key reads pass over them.
  std::string read_key();
  // Waits until a key is there and leaves it for the next read.
  void wait_for_key();
  // Waits for a key without spinning and returns it (never "").
  std::string next_key();
  // Drops every key typed so far, function-key characters still to come
  // included: what a question reads then was pressed after it was asked.
  void drop_typed_ahead();
  // Waits for a key pressed on its own, as a question's answer must be: a key
  // of a burst (read with others, or within kBurstGap of the one before or
  // after it, a function key's text too) is dropped with the whole burst.
  std::string next_lone_key();
  // Prints the prompt at the cursor and lets the user type and edit a line.
  std::string read_line(std::string_view prompt);

  // The text of function key 1..10; a longer text is cut to 15 characters.
  // Another key number is kIllegalFunctionCall, reported through the screen's
  // failure handling.
  void set_function_key_text(int key, std::string_view text);

  // Seconds since midnight in steps of the PC timer (18.2 a second).
  double clock_seconds();
  // Sleeps until clock_seconds() - since >= delay, also across midnight.
  void wait_clock(double since, double delay);

  void beep();
  // A tone for `ticks` of 1/18.2 s; a negative duration is kIllegalFunctionCall,
  // reported through the screen's failure handling like every bad argument of
  // the platform.
  void sound_tone(int frequency_hz, double ticks);

  Terminal& terminal() { return terminal_; }

 private:
  std::optional<Key> take_key(double timeout_seconds, bool keep_pastes);

  Terminal& terminal_;
  TextScreen& screen_;
  std::array<std::string, 10> function_texts_{};
  std::deque<std::string> pending_;  // keys waiting, function-key characters expanded
};

}  // namespace core
