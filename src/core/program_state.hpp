// ProgramState: the one record through which all screens talk to each other.
// Each field has one meaning; start values are those of a fresh run.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/flag.hpp"
#include "fonts/field_reader.hpp"
#include "fonts/glyph_table.hpp"

namespace core {

// The catalog positions chosen on the selection screen: 1 the first file (slot 1), 2 the second.
using FontChoice = std::array<int, 11>;

struct ProgramState {
  // Run and save history.
  Flag first_save_done = Flag::empty;  // set OFF by start_up
  Flag later_save_done = Flag::empty;
  Flag demo_ran = Flag::empty;
  std::string top_bar;     // "█" + 78 x "▀" + "█", set by start_up
  std::string bottom_bar;  // "█" + 78 x "▄" + "█"

  // Font data.
  std::array<std::string, 27> font_catalog{};  // positions 1..26
  int catalog_count = 0;
  std::string catalog_line;
  FontChoice font_choice{};  // positions 1..2 used
  int choice_index = 0;
  fonts::GlyphTable glyph_table;
  int current_slot = 0;
  int font_key = 0;
  int name_index = 0;
  // The catalog file while it is open (from start-up or the run sequence
  // until its end marker is read).
  std::optional<fonts::FieldReader> catalog_file;
  // The failure handler is armed by the first catalog reading.
  bool failure_armed = false;

  // Banner.
  std::string line_text;
  std::array<std::string, 7> banner_rows{};  // rows 1..6
  int offset = 0;
  int banner_width = 0;
  Flag thinking_shown = Flag::empty;
  std::string blank_line_mode;  // "", "UP" or "DOWN"
  int sample_width = 0;

  // Title screen.
  int title_colour_index = 0;
  double last_stroke_time = 0;
  std::string title_key;

  // Selection screen.
  Flag entry_rejected = Flag::off;

  // Command loop.
  std::string key_text;
  int command_number = 0;
  std::string credits_step;
  Flag switch_render = Flag::empty;

  // Working-screen redraw flags.
  Flag view_done = Flag::empty;
  Flag shell_done = Flag::empty;
  Flag edit_done = Flag::empty;
  Flag dialog_shown = Flag::empty;
  Flag view_sample_due = Flag::empty;
  Flag shell_sample_due = Flag::empty;
  Flag edit_sample_due = Flag::empty;

  // Line entry tips and dialogs.
  std::string next_tip;  // "", "ON", "ON2", "OFF"
  std::string edit_tip;  // "", "ON", "MED", "HI", "OFF"
  std::string answer_key;

  // Why the last save could not be written (empty when it was written).
  std::string save_failure;
};

}  // namespace core
