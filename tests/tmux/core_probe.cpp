// A small program of the core for the real-terminal tests: draws known texts
// and colours, edits lines with read_line, shows the key texts of keys, or
// stays busy without reading keys. Its pid goes to probe.pid for kill tests.
//   core_probe draw | line | keys | busy
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "core/cp437.hpp"
#include "core/curses_terminal.hpp"
#include "core/keyboard.hpp"
#include "core/text_screen.hpp"
#include "tmux/probe_screen.hpp"

namespace {

using core::cp437;

struct Probe {
  core::CursesTerminal& terminal;
  core::TextScreen& screen;
  core::Keyboard& keyboard;
};

void show_ready(Probe& p) {
  p.screen.set_colour(7, 0);
  p.screen.print_at(20, 1, probe::kReady);
}

std::string hex_of(std::string_view key) {
  std::string out;
  for (const char c : key) {
    char part[4];
    std::snprintf(part, sizeof part, out.empty() ? "%02X" : " %02X", static_cast<unsigned char>(c));
    out += part;
  }
  return out;
}

int draw(Probe& p) {
  for (const probe::DrawnText& t : probe::kDrawnTexts) {
    p.screen.set_colour(t.pc_fg, t.pc_bg);
    p.screen.print_at(t.row, t.column, cp437(t.utf8));
  }
  show_ready(p);
  while (p.keyboard.next_key() != "q") {
  }
  return 0;
}

// Lines typed in a small window; each result shows on row 20 until "QUIT".
int line(Probe& p) {
  p.keyboard.set_function_key_text(9, "\x9c");  // F9 types £
  show_ready(p);
  for (int n = 1;; ++n) {
    p.screen.set_text_window(3, 12);
    p.screen.set_colour(7, 0);
    p.screen.move_cursor(12, 1);
    const std::string typed = p.keyboard.read_line("> ");
    p.screen.reset_text_window();
    p.screen.move_cursor(21, 1);
    p.screen.print_text(std::string(80, ' '));
    p.screen.print_at(21, 1, "RESULT " + std::to_string(n) + " [" + typed + "]");
    if (typed == "QUIT") return 0;
  }
}

// Every key's text as hexadecimal bytes, one line each, until q.
int keys(Probe& p) {
  p.keyboard.set_function_key_text(9, "\x9c");
  show_ready(p);
  p.screen.set_text_window(3, 18);
  p.screen.move_cursor(3, 1);
  for (int n = 1;; ++n) {
    const std::string key = p.keyboard.next_key();
    if (key == "q") return 0;
    p.screen.print_line("KEY " + std::to_string(n) + ": " + hex_of(key));
  }
}

// Busy without reading: waits until keys are typed, lets them all arrive, ends.
int busy(Probe& p) {
  p.screen.print_at(1, 1, "BUSY");
  p.terminal.present(p.screen);
  pollfd in{STDIN_FILENO, POLLIN, 0};
  ::poll(&in, 1, 10000);
  p.terminal.sleep_for(0.3);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ofstream("probe.pid") << ::getpid() << '\n';
  const std::string_view mode = argc > 1 ? argv[1] : "draw";
  try {
    core::CursesTerminal terminal;
    core::TextScreen screen;
    core::Keyboard keyboard(terminal, screen);
    Probe p{terminal, screen, keyboard};
    screen.reset_text_window();
    screen.clear_screen();
    if (mode == "line") return line(p);
    if (mode == "keys") return keys(p);
    if (mode == "busy") return busy(p);
    return draw(p);
  } catch (const core::TerminalInterrupt& interrupt) {
    return interrupt.exit_status;
  }
}
