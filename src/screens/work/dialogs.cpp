// The commands that leave the working screen for a moment: the quit and
// delete questions in a box over the menu, viewing BL.TXT, the command shell,
// loading new fonts, and the way back to the working screen.
#include "screens/work/dialogs.hpp"

#include <array>
#include <string>
#include <string_view>

#include "banner/output_file.hpp"
#include "core/cp437.hpp"
#include "core/folder_lookup.hpp"
#include "fonts/font_loading.hpp"
#include "screens/drawing.hpp"
#include "screens/startup/closing.hpp"
#include "screens/work/layout.hpp"
#include "screens/work/line_entry.hpp"

namespace screens {
namespace {

using namespace core::colours;

using core::Flag;

// Every box stands on rows 15-18 from column 21 and is 39 characters wide.
constexpr int kBoxRow = 15, kBoxColumn = 21, kBoxInside = 37;
constexpr int kGreenBackground = kLightGreen;  // shown as green

struct DialogBox {
  int fg;
  int bg;
  std::string_view row16;
  std::string_view row17;
};

constexpr DialogBox kQuitBox{kWhite, kRed, "│         DO YOU WANT TO EXIT         │",
                             "│         THE PROGRAM?  [Y/N]         │"};
constexpr DialogBox kDeleteBox{kWhite, kRed, "│    DO YOU WANT TO DELETE THE FILE   │",
                               "│     BL.TXT  FROM THE DISK?  [Y/N]   │"};
constexpr std::array<int, 2> kDeleteQuotes = {26, 33};  // around the file name on row 17
constexpr DialogBox kDeletedBox{kWhite, kGreenBackground, "│            FILE  DELETED            │",
                                "│      PRESS ANY KEY TO CONTINUE      │"};
// When there was nothing to delete, or the file is still there afterwards.
constexpr DialogBox kNoFileBox{kWhite, kRed, "│      NO FILE \"BL.TXT\" TO DELETE     │",
                               "│      PRESS ANY KEY TO CONTINUE      │"};
constexpr DialogBox kNotDeletedBox{kWhite, kRed, "│     \"BL.TXT\" COULD NOT BE DELETED   │",
                                   "│      PRESS ANY KEY TO CONTINUE      │"};

constexpr int kDeleteOutputRow = 23, kDeleteOutputWipe = 14;

constexpr std::string_view kViewPrompt = "PRESS ANY KEY TO RESUME OPERATION OF BANNERLY";
constexpr int kViewPromptRow = 25, kViewPromptColumn = 18;
constexpr std::string_view kShellNote = "Type EXIT to return to BANNERLY";

std::string edge(std::string_view left, std::string_view right) {
  return std::string(left) + repeat("─", kBoxInside) + std::string(right);
}

void show_box(core::TextScreen& s, const DialogBox& box) {
  s.set_colour(box.fg, box.bg);
  put(s, kBoxRow, kBoxColumn, edge("┌", "┐"));
  put(s, kBoxRow + 1, kBoxColumn, box.row16);
  put(s, kBoxRow + 2, kBoxColumn, box.row17);
  put(s, kBoxRow + 3, kBoxColumn, edge("└", "┘"));
}

bool output_file_exists() {
  return core::find_file_nocase(banner::kOutputFile).has_value();
}

// After viewing the file or the shell: an empty line is asked for again at
// once; otherwise the redraw flags rebuild the whole working screen.
Step back_to_working_screen(Program& p) {
  core::TextScreen& s = p.screen;
  s.set_colour(kLightCyan, kBlue);
  if (p.state.banner.line_text.empty()) {
    clear_rows(s, 1, 24);
    s.print_at(1, 1, p.state.top_bar);
    s.print_at(8, 1, p.state.bottom_bar);
    return Step{retype_screen};
  }
  s.clear_screen();
  return Step{redisplay_banner};
}

}  // namespace

void yes_no_wait(Program& p) {
  p.screen.set_colour(kLightCyan, kBlue);
  // Keys typed before the question (a paste on a terminal that does not mark
  // pastes, or keys typed ahead) never answer it, nor does a paste after it:
  // only a key pressed on its own does.
  p.keyboard.drop_typed_ahead();
  for (;;) {
    const std::string key = p.keyboard.next_lone_key();
    const std::string answer = key.size() == 1 ? upper_case_letters(key) : key;
    if (answer == "Y" || answer == "N") {
      p.state.work.answer_key = answer == "Y" ? Answer::yes : Answer::no;
      return;
    }
  }
}

Step quit_dialog(Program& p) {
  p.state.work.dialog_shown = Flag::on;
  show_box(p.screen, kQuitBox);
  p.screen.set_colour(kLightCyan, kBlue);
  yes_no_wait(p);
  if (p.state.work.answer_key == Answer::no) return Step{redisplay_banner};
  p.screen.clear_screen();
  return Step{exit_screen};
}

Step delete_dialog(Program& p) {
  core::TextScreen& s = p.screen;
  p.state.work.dialog_shown = Flag::on;
  show_box(s, kDeleteBox);
  for (const int column : kDeleteQuotes) s.print_at(kBoxRow + 2, column, "\"");
  s.set_colour(kLightCyan, kBlue);
  yes_no_wait(p);
  if (p.state.work.answer_key == Answer::no) return Step{redisplay_banner};

  const bool existed = output_file_exists();
  s.move_cursor(kDeleteOutputRow, 1);
  p.runner.run_command("DEL BL.TXT");
  s.print_at(kDeleteOutputRow, 1, std::string(kDeleteOutputWipe, ' '));
  // Only a file that is really gone counts as deleted and ends the save status.
  const bool deleted = existed && !output_file_exists();
  if (deleted) p.state.later_save_done = Flag::on;
  show_box(s, deleted ? kDeletedBox : existed ? kNotDeletedBox : kNoFileBox);
  s.set_colour(kLightCyan, kBlue);
  p.keyboard.next_key();
  return Step{redisplay_banner};
}

Step view_file(Program& p) {
  core::TextScreen& s = p.screen;
  p.state.work.view_done = Flag::on;
  p.state.work.view_sample_due = Flag::on;
  s.set_colour(kWhite, kBlack);
  s.clear_screen();
  p.runner.run_command("TYPE BL.TXT");
  s.print_at(kViewPromptRow, kViewPromptColumn, core::cp437(kViewPrompt));
  p.keyboard.next_key();
  return back_to_working_screen(p);
}

Step command_shell(Program& p) {
  core::TextScreen& s = p.screen;
  s.set_colour(kWhite, kBlack);
  s.clear_screen();
  s.print_at(1, 1, core::cp437(kShellNote));
  s.end_line();
  p.runner.run_command("");
  p.state.work.shell_done = Flag::on;
  p.state.work.shell_sample_due = Flag::on;
  return back_to_working_screen(p);
}

Step load_new_fonts(Program&) {
  return Step{Handover::run_sequence};
}

}  // namespace screens
