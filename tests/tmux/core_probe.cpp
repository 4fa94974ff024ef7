// A small program of the core for the real-terminal tests: draws known texts
// and colours, edits lines with read_line, shows the key texts of keys, or
// stays busy without reading keys, each run as the program is, through
// run_on_terminal. Its pid goes to probe.pid for kill tests.
//   core_probe draw | line | keys | busy | failure
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "core/cp437.hpp"
#include "core/failure.hpp"
#include "curses/terminal.hpp"
#include "program/flow.hpp"
#include "tmux/probe_screen.hpp"

namespace {

using core::cp437;
using program::Program;
using program::Step;

void show_ready(Program& p) {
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

void start(Program& p) {
  p.screen.reset_text_window();
  p.screen.clear_screen();
}

Step draw(Program& p) {
  start(p);
  for (const probe::DrawnText& t : probe::kDrawnTexts) {
    p.screen.set_colour(t.pc_fg, t.pc_bg);
    p.screen.print_at(t.row, t.column, cp437(t.utf8));
  }
  show_ready(p);
  while (p.keyboard.next_key() != "q") {
  }
  return {};
}

// Lines typed in a small window; each result shows on row 21 until "QUIT".
Step line(Program& p) {
  start(p);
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
    if (typed == "QUIT") return {};
  }
}

// Every key's text as hexadecimal bytes, one line each, until q.
Step keys(Program& p) {
  start(p);
  p.keyboard.set_function_key_text(9, "\x9c");
  show_ready(p);
  p.screen.set_text_window(3, 18);
  p.screen.move_cursor(3, 1);
  for (int n = 1;; ++n) {
    const std::string key = p.keyboard.next_key();
    if (key == "q") return {};
    p.screen.print_line("KEY " + std::to_string(n) + ": " + hex_of(key));
  }
}

// Busy without reading: waits until keys are typed, lets them all arrive, ends.
Step busy(Program& p) {
  start(p);
  p.screen.print_at(1, 1, "BUSY");
  p.terminal.present(p.screen);
  pollfd in{STDIN_FILENO, POLLIN, 0};
  ::poll(&in, 1, 10000);
  p.terminal.sleep_for(0.3);
  return {};
}

// A failure that stops the program before any handler is armed.
Step failure(Program& p) {
  start(p);
  p.screen.print_at(1, 1, "FAILING");
  p.terminal.present(p.screen);
  p.terminal.sleep_for(0.2);
  throw core::Failure(core::kFileNotFound, "FONTS.DIR: file not found");
}

}  // namespace

int main(int argc, char** argv) {
  std::ofstream("probe.pid") << ::getpid() << '\n';
  const std::string_view mode = argc > 1 ? argv[1] : "draw";
  const std::pair<std::string_view, Step> modes[] = {
      {"draw", Step{draw}}, {"line", Step{line}},       {"keys", Step{keys}},
      {"busy", Step{busy}}, {"failure", Step{failure}},
  };
  for (const auto& [name, step] : modes)
    if (name == mode)
      return curses::run_on_terminal([&step](core::Terminal& terminal) {
        Program p(terminal);
        return program::run_steps(p, step);
      });
  std::fprintf(stderr, "core_probe: no mode %.*s\n", static_cast<int>(mode.size()), mode.data());
  return 2;
}
