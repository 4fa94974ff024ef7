// A working screen to drive in tests: a temporary folder, the scripted program
// with its state as after loading two small fonts, and the fonts themselves.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "banner/renderer.hpp"
#include "core/cp437.hpp"
#include "core/keyboard.hpp"
#include "screens/work/banner_view.hpp"
#include "screens/work/command_loop.hpp"
#include "support/screen_check.hpp"
#include "support/scripted_program.hpp"
#include "support/temp_dir.hpp"

namespace work_test {

// Slot 1: every letter is three of itself and a blank in each row (4 columns),
// with a sample picture for code 155. Slot 2: five and a blank (6 columns),
// and no sample picture.
inline int letter_width(int slot) {
  return slot == 1 ? 4 : 6;
}

inline std::string glyph(int slot, int code, int row) {
  if (code == 155) return slot == 1 ? "<" + std::to_string(row) + ">" : "";
  if (code == ' ') return std::string(letter_width(slot), ' ');
  if (code < 'A' || code > 'Z') return "";
  return std::string(letter_width(slot) - 1, static_cast<char>(code)) + " ";
}

// A banner row of a text in a slot, as rendered.
inline std::string banner_row(int slot, std::string_view text) {
  std::string row;
  for (const char c : text) row += glyph(slot, static_cast<unsigned char>(c), 1);
  return row;
}

// The same font as a data file: 942 quoted fields, CR LF.
inline std::string font_file(int slot) {
  std::string out;
  for (int code = 1; code <= 157; ++code)
    for (int row = 1; row <= 6; ++row) out += "\"" + glyph(slot, code, row) + "\"\r\n";
  return out;
}

inline std::string left_key() {
  return core::extended_key(core::scan::left);
}
inline std::string right_key() {
  return core::extended_key(core::scan::right);
}
inline std::string up_key() {
  return core::extended_key(core::scan::up);
}
inline std::string down_key() {
  return core::extended_key(core::scan::down);
}

class WorkScreen : public ::testing::Test {
 protected:
  WorkScreen() {
    program::ProgramState& st = state();
    st.first_save_done = core::Flag::off;
    st.top_bar = core::cp437("█") + std::string(78, core::cp437("▀")[0]) + core::cp437("█");
    st.bottom_bar = core::cp437("█") + std::string(78, core::cp437("▄")[0]) + core::cp437("█");
    st.fonts.font_catalog = {"FONT-AA", "FONT-BB"};
    st.fonts.font_choice = {1, 2};
    st.fonts.choice_index = 2;
    st.failure_armed = true;
    for (int slot = 1; slot <= 2; ++slot)
      for (int code = 1; code <= 157; ++code)
        for (int row = 1; row <= 6; ++row) st.fonts.glyph_table.set(slot, code, row, glyph(slot, code, row));
    st.fonts.name_index = 1;
    st.fonts.current_slot = 1;
    p.program.screen.set_colour(15, 1);
    p.program.screen.clear_screen();
  }

  program::ProgramState& state() { return p.program.state; }
  const core::TextScreen& screen() const { return p.program.screen; }
  void type(std::string_view text) { p.terminal.type(text); }
  // Typed once the program shows what it asks, not ahead of it: a question
  // drops the keys typed before it.
  void answer(std::string_view text) {
    p.terminal.pause(kAfterTheQuestion);
    type(text);
  }
  static constexpr double kAfterTheQuestion = 0.5;
  void press(const std::string& key) { p.terminal.press(key); }

  // Renders `line` as a typed line and runs the keys queued so far; the run
  // stops where the program next waits for a key.
  std::optional<int> start_with(std::string_view line) {
    state().banner.line_text = std::string(line);
    return p.run(program::Step{screens::render_line});
  }
  // Goes on in the command loop with the keys queued since.
  std::optional<int> resume() { return p.run(program::Step{screens::command_loop}); }

  ::testing::AssertionResult shows(int row, int column, std::string_view utf8, int fg = -1, int bg = -1) {
    return testing_support::has_text(screen(), row, column, utf8, fg, bg);
  }
  std::string dump() const { return testing_support::dump(screen()); }

  testing_support::TempDir dir;
  testing_support::ScriptedProgram p;
};

}  // namespace work_test
