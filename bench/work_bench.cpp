// The working screen under load: the time from a font key to the redrawn
// screen, and how much of the screen a fine move of a 40-column banner changes.
#include <benchmark/benchmark.h>

#include <string>

#include "banner/renderer.hpp"
#include "core/keyboard.hpp"
#include "core/scripted_terminal.hpp"
#include "screens/work/command_loop.hpp"
#include "screens/work/layout.hpp"

namespace {

constexpr int kBannerWidth = 40;  // ten letters of four columns

// Two fonts: every letter four columns wide in slot 1, five in slot 2.
core::ProgramState& prepare(core::Program& program) {
  core::ProgramState& st = program.state;
  st.top_bar = std::string(80, '\xDF');
  st.bottom_bar = std::string(80, '\xDC');
  st.font_catalog[1] = "FONT-AA";
  st.font_catalog[2] = "FONT-BB";
  st.font_choice[1] = 1;
  st.font_choice[2] = 2;
  st.first_save_done = core::Flag::off;
  st.failure_armed = true;
  for (int code = 'A'; code <= 'Z'; ++code)
    for (int row = 1; row <= 6; ++row) {
      st.glyph_table.set(1, code, row, std::string(3, static_cast<char>(code)) + " ");
      st.glyph_table.set(2, code, row, std::string(4, static_cast<char>(code)) + " ");
    }
  st.glyph_table.set(1, 155, 1, "<#>");
  st.name_index = 1;
  st.current_slot = 1;
  st.line_text = "ABCDEFGHIJ";
  return st;
}

// Runs the program until it waits for a key that is not queued.
void run_until_waiting(core::Program& program, core::Step step) {
  try {
    core::run_steps(program, step);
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
  core::Program program(terminal);
  prepare(program);
  run_until_waiting(program, core::Step{banner::render_line});
  bool second = true;
  for (auto _ : state) {
    terminal.press(second ? "2" : "1");
    second = !second;
    run_until_waiting(program, core::Step{screens::command_loop});
  }
}
BENCHMARK(BM_FontSwitch)->Unit(benchmark::kMicrosecond);

// A fine move: the cells that differ between the frame before and after,
// which is what a terminal that sends only changed cells has to send.
void BM_FineMoveChangedCells(benchmark::State& state) {
  core::ScriptedTerminal terminal;
  core::Program program(terminal);
  core::ProgramState& st = prepare(program);
  run_until_waiting(program, core::Step{banner::render_line});
  const std::string left = core::extended_key(core::scan::left);
  int cells = 0, rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (st.offset <= 1) {  // room to move left again
      st.offset = 79 - kBannerWidth;
      run_until_waiting(program, core::Step{screens::redisplay_banner});
    }
    const core::TextScreen before = terminal.shown();
    state.ResumeTiming();
    terminal.press(left);
    run_until_waiting(program, core::Step{screens::command_loop});
    state.PauseTiming();
    cells = changed_cells(before, terminal.shown(), rows);
    state.ResumeTiming();
  }
  state.counters["cells_changed"] = cells;
  state.counters["rows_changed"] = rows;
}
BENCHMARK(BM_FineMoveChangedCells)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
