// A program running in a real terminal for tests: a private tmux server with
// one 80x25 pane, keys sent with send-keys, the screen read with capture-pane
// (with its colours), waits that poll the screen until a deadline.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Why real-terminal tests cannot run here ("" when they can); tests skip with it.
std::string tmux_missing_reason();

// One cell of the pane as tmux shows it. Colours are ANSI numbers 0..15 or -1
// for the terminal's default.
struct PaneCell {
  char32_t glyph = U' ';
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool blink = false;
};

class TmuxSession {
 public:
  // Starts `command` (a shell command line) in `folder` in a fresh 80x25 pane,
  // with LANG=C.UTF-8 and a TERM that matches tmux. The pane stays after the
  // command ends, so its exit status can be read.
  TmuxSession(const std::filesystem::path& folder, const std::string& command);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Every way of sending input comes at least a moment after the one before,
  // as a person types.
  // Keys by tmux name ("Up", "Escape", "F9", "C-c", "Enter").
  void send_keys(const std::vector<std::string>& key_names) const;
  // Text typed as it stands (send-keys -l).
  void send_text(std::string_view utf8) const;
  // Text pasted as a terminal pastes it: bracketed when the program asked
  // for that, line ends as CR.
  void paste(std::string_view utf8) const;
  // Text pasted as a terminal without bracketed paste pastes it: all at
  // once, unmarked, as if typed.
  void plain_paste(std::string_view utf8) const;

  // The 25 rows as UTF-8 text, each padded to 80 columns.
  std::vector<std::string> rows() const;
  // The pane's lines as written, the terminal's wrapping undone.
  std::string joined_text() const;
  // The UTF-8 text at row, column (from 1), `length` cells long.
  std::string text_at(int row, int column, int length) const;
  // The cells with their colours (capture-pane -e).
  std::vector<std::vector<PaneCell>> cells() const;
  // The screen as one text, for failure messages.
  std::string dump() const;

  // Polls the screen until the text shows (anywhere, or at row and column);
  // false when the deadline passes first.
  bool wait_for_text(std::string_view utf8, double seconds = 10) const;
  bool wait_for_text_at(int row, int column, std::string_view utf8, double seconds = 10) const;

  // A tmux format of the pane ("#{cursor_flag}" ...).
  std::string pane_format(std::string_view format) const;
  void resize(int columns, int rows) const;
  // Resizes and types the text at once after it, in one tmux command.
  void resize_then_type(int columns, int rows, std::string_view utf8) const;

 private:
  std::string tmux(const std::vector<std::string>& args) const;
  void pause_as_typed() const;
  bool seen(bool shown) const;
  std::string socket_;
  // The last input sent, or the last time an awaited text showed.
  mutable std::chrono::steady_clock::time_point last_sent_{};
};

}  // namespace testing_support
