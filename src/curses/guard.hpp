// What puts the real terminal back on ways out that skip the orderly close:
// fatal signals, crashes and exit(); and the resize signal, turned into a
// readable descriptor so that key waits notice it. No curses here.
#pragma once

#include <string>

#include "core/unique_fd.hpp"

namespace curses {

// Only one lives at a time: the signal handlers share its saved state.
class TerminalGuard {
 public:
  // Saves the tty modes of input_fd and installs the handlers.
  TerminalGuard(int input_fd, int output_fd);
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

  // The terminal's own strings that undo what the program set (attributes,
  // cursor shape and visibility, the alternate screen); written on a fatal way out.
  void set_reset_text(const std::string& text);

  // What sets the terminal up again for the program after it was stopped
  // (the alternate screen, pasting marked); and whether the program has the
  // terminal now (not while a child has it): a stop then restores first and a
  // continue sets up and asks for a redraw, through the resize descriptor.
  void set_setup_text(const std::string& text);
  void set_in_program(bool in_program);

  // Readable after a resize (or a continue after a stop); take_resize() empties it and tells whether one
  // came.
  int resize_fd() const { return resize_read_.get(); }
  bool take_resize();

  // Keys typed and never read are thrown away, so none reach the shell.
  void discard_typeahead() const;

  // The orderly close has restored the terminal: nothing more to do on exit.
  void disarm();

 private:
  core::UniqueFd resize_read_;
  core::UniqueFd resize_write_;
};

}  // namespace curses
