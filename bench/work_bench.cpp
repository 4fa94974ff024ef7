// The working screen under load: the time from a font key to the redrawn
// screen, the bytes a fine move of a 40-column banner sends to a real
// terminal, and the CPU the command loop uses while it waits for a key.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <stdexcept>
#include <string>
#include <thread>

#include "banner/renderer.hpp"
#include "core/keyboard.hpp"
#include "core/scripted_terminal.hpp"
#include "curses/terminal.hpp"
#include "program/flow.hpp"
#include "pty.hpp"
#include "screens/work/banner_view.hpp"
#include "screens/work/command_loop.hpp"
#include "screens/work/layout.hpp"

namespace {

constexpr int kBannerWidth = 40;  // ten letters of four columns

// Two fonts: every letter four columns wide in slot 1, five in slot 2.
program::ProgramState& prepare(program::Program& program) {
  program::ProgramState& st = program.state;
  st.top_bar = std::string(80, '\xDF');
  st.bottom_bar = std::string(80, '\xDC');
  st.fonts.font_catalog = {"FONT-AA", "FONT-BB"};
  st.fonts.font_choice = {1, 2};
  st.first_save_done = core::Flag::off;
  st.failure_armed = true;
  for (int code = 'A'; code <= 'Z'; ++code)
    for (int row = 1; row <= 6; ++row) {
      st.fonts.glyph_table.set(1, code, row, std::string(3, static_cast<char>(code)) + " ");
      st.fonts.glyph_table.set(2, code, row, std::string(4, static_cast<char>(code)) + " ");
    }
  st.fonts.glyph_table.set(1, 155, 1, "<#>");
  st.fonts.name_index = 1;
  st.fonts.current_slot = 1;
  st.banner.line_text = "ABCDEFGHIJ";
  return st;
}

// Runs the program until it waits for a key that is not queued.
void run_until_waiting(program::Program& program, program::Step step) {
  try {
    program::run_steps(program, step);
  } catch (const core::ScriptEnded&) {
  }
}

int changed_cells(const core::TextScreen& before, const core::TextScreen& after, int& rows_changed) {
  int cells = 0;
  rows_changed = 0;
  for (int r = 1; r <= core::kRows; ++r) {
    int in_row = 0;
    for (int c = 1; c <= core::kColumns; ++c) in_row += before.cell(r, c) == after.cell(r, c) ? 0 : 1;
    cells += in_row;
    rows_changed += in_row > 0 ? 1 : 0;
  }
  return cells;
}

// Key 1 or 2 to the banner rendered again in the other font, with the sample
// panel and name line, ready for the next key.
void BM_FontSwitch(benchmark::State& state) {
  core::ScriptedTerminal terminal;
  program::Program program(terminal);
  prepare(program);
  run_until_waiting(program, program::Step{screens::render_line});
  bool second = true;
  for (auto _ : state) {
    terminal.press(second ? "2" : "1");
    second = !second;
    run_until_waiting(program, program::Step{screens::command_loop});
  }
}
BENCHMARK(BM_FontSwitch)->Unit(benchmark::kMicrosecond);

// A fine move: the cells that differ between the frame before and after,
// which is what a terminal that sends only changed cells has to send.
void BM_FineMoveChangedCells(benchmark::State& state) {
  core::ScriptedTerminal terminal;
  program::Program program(terminal);
  program::ProgramState& st = prepare(program);
  run_until_waiting(program, program::Step{screens::render_line});
  const std::string left = core::extended_key(core::scan::left);
  int cells = 0, rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (st.banner.offset <= 1) {  // room to move left again
      st.banner.offset = 79 - kBannerWidth;
      run_until_waiting(program, program::Step{screens::redisplay_banner});
    }
    const core::TextScreen before = terminal.shown();
    state.ResumeTiming();
    terminal.press(left);
    run_until_waiting(program, program::Step{screens::command_loop});
    state.PauseTiming();
    cells = changed_cells(before, terminal.shown(), rows);
    state.ResumeTiming();
  }
  state.counters["cells_changed"] = cells;
  state.counters["rows_changed"] = rows;
}
BENCHMARK(BM_FineMoveChangedCells)->Unit(benchmark::kMicrosecond);

using bench::Pty;

struct KeysUsedUp {};

// The real terminal's output with keys from a queue, so that one command runs
// to its next key wait and stops there.
class QueuedKeys : public core::Terminal {
 public:
  explicit QueuedKeys(core::Terminal& real) : real_(real) {}
  std::deque<std::string> keys;

  void present(const core::TextScreen& screen) override { real_.present(screen); }
  std::optional<core::Key> next_key(double) override {
    if (keys.empty()) throw KeysUsedUp{};
    core::Key key = std::move(keys.front());
    keys.pop_front();
    return key;
  }
  double time_of_day() override { return real_.time_of_day(); }
  void sleep_for(double seconds) override { real_.sleep_for(seconds); }
  void beep() override {}
  void tone(int, double) override {}
  void suspend() override { real_.suspend(); }
  void resume() override { real_.resume(); }

 private:
  core::Terminal& real_;
};

void run_command(program::Program& program, program::Step step) {
  try {
    program::run_steps(program, step);
  } catch (const KeysUsedUp&) {
  }
}

// A fine move as it reaches the terminal: only the changed cells are sent.
void BM_FineMoveTerminalBytes(benchmark::State& state) {
  Pty pty;
  if (!pty.ready()) return state.SkipWithError("no pseudo-terminal");
  curses::CursesTerminal real(pty.terminal_fd(), pty.terminal_fd(), "xterm-256color");
  QueuedKeys terminal(real);
  program::Program program(terminal);
  program::ProgramState& st = prepare(program);
  run_command(program, program::Step{screens::render_line});
  pty.drain();
  std::size_t bytes = 0, moves = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (st.banner.offset <= 1) {
      st.banner.offset = 79 - kBannerWidth;
      run_command(program, program::Step{screens::redisplay_banner});
      pty.drain();
    }
    state.ResumeTiming();
    terminal.keys.push_back(core::extended_key(core::scan::left));
    run_command(program, program::Step{screens::command_loop});
    state.PauseTiming();
    bytes += pty.drain();
    ++moves;
    state.ResumeTiming();
  }
  state.counters["bytes_per_move"] = static_cast<double>(bytes) / static_cast<double>(moves);
}
BENCHMARK(BM_FineMoveTerminalBytes)->Unit(benchmark::kMicrosecond);

// Key to redrawn screen for a font switch, with the terminal output included.
void BM_FontSwitchOnTerminal(benchmark::State& state) {
  Pty pty;
  if (!pty.ready()) return state.SkipWithError("no pseudo-terminal");
  curses::CursesTerminal real(pty.terminal_fd(), pty.terminal_fd(), "xterm-256color");
  QueuedKeys terminal(real);
  program::Program program(terminal);
  prepare(program);
  run_command(program, program::Step{screens::render_line});
  pty.drain();
  bool second = true;
  std::size_t bytes = 0;
  for (auto _ : state) {
    terminal.keys.push_back(second ? "2" : "1");
    second = !second;
    run_command(program, program::Step{screens::command_loop});
    state.PauseTiming();
    bytes += pty.drain();
    state.ResumeTiming();
  }
  state.counters["bytes_per_switch"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FontSwitchOnTerminal)->Unit(benchmark::kMicrosecond);

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The command loop waiting on the real terminal for two seconds, then Ctrl+C.
void BM_CommandLoopWaitingCpu(benchmark::State& state) {
  Pty pty;
  if (!pty.ready()) return state.SkipWithError("no pseudo-terminal");
  double cpu_percent = 0;
  for (auto _ : state) {
    std::thread program_thread([&pty] {
      curses::CursesTerminal terminal(pty.terminal_fd(), pty.terminal_fd(), "xterm-256color");
      program::Program program(terminal);
      prepare(program);
      try {
        program::run_steps(program, program::Step{screens::render_line});
      } catch (const curses::TerminalInterrupt&) {
      }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // drawn and waiting
    pty.drain();
    const double cpu_start = cpu_seconds();
    const auto wall_start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    cpu_percent = 100.0 * (cpu_seconds() - cpu_start) / wall;
    pty.send("\x03");
    program_thread.join();
    pty.drain();
  }
  state.counters["cpu_percent"] = cpu_percent;
}
BENCHMARK(BM_CommandLoopWaitingCpu)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
