// The line editor of read_line: the line being typed, the editing position and
// insert mode, and what each key does to them. Drawing the line is left to the
// keyboard, so every editing rule can be tried without a screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/key.hpp"

namespace core {

inline constexpr std::size_t kMaxLineLength = 255;

// What one key did.
struct EditResult {
  bool changed = false;  // the line's characters changed
  bool ended = false;    // Enter: the input is over
  bool beep = false;     // the key was refused
};

class LineEditor {
 public:
  // Takes one key press or one paste. A paste is typed as if its characters
  // were keyed (Tab as Tab) and never ends the input, whatever it holds; it
  // beeps only when real text was dropped: lost by the terminal, or
  // characters other than blanks past the 255th.
  EditResult handle(const Key& key);

  const std::string& line() const { return line_; }
  std::size_t position() const { return position_; }
  bool insert_mode() const { return insert_; }

 private:
  EditResult handle_key(std::string_view key);
  EditResult paste(const Paste& paste);
  EditResult handle_control(unsigned char code);
  EditResult handle_extended(unsigned char scan_code);

  bool type(char c);  // false when the line is full
  EditResult type_blanks(std::size_t count);
  EditResult erase(std::size_t from, std::size_t count);
  void word_left();
  void word_right();

  std::string line_;
  std::size_t position_ = 0;
  bool insert_ = false;
};

}  // namespace core
