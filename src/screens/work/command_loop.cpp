// The command loop of the working screen: a key becomes a command through the
// key table and hands control on; here too are the font switch, the save and
// the placement commands.
#include "screens/work/command_loop.hpp"

#include <string>
#include <string_view>

#include "banner/output_file.hpp"
#include "banner/placement.hpp"
#include "banner/renderer.hpp"
#include "banner/sample_panels.hpp"
#include "core/keyboard.hpp"
#include "screens/work/dialogs.hpp"
#include "screens/work/layout.hpp"
#include "screens/work/line_entry.hpp"

namespace screens {
namespace {

using core::Flag;
using core::is_on;

// A plain key's command is its first position here, counted from 1; the
// second "-" is never found first, so command 9 has only its arrow.
constexpr std::string_view kKeyTable = "12V0QES--CMDZL";

enum Command {
  kFirstFont = 1,
  kSecondFont = 2,
  kView = 3,
  kSaveWithoutBlank = 4,
  kQuit = 5,
  kEdit = 6,
  kSave = 7,
  kFineLeft = 8,
  kCoarseRight = 9,
  kCentreUp = 10,
  kCentreDown = 11,
  kDelete = 12,
  kShell = 13,
  kLoadFonts = 14,
};

// The four arrows give their command numbers directly; other extended keys none.
int arrow_command(const std::string& key) {
  if (key.size() != 2 || key[0] != '\0') return 0;
  switch (static_cast<unsigned char>(key[1])) {
    case core::scan::left:
      return kFineLeft;
    case core::scan::right:
      return kCoarseRight;
    case core::scan::up:
      return kCentreUp;
    case core::scan::down:
      return kCentreDown;
    default:
      return 0;
  }
}

int plain_command(const std::string& key) {
  if (key.size() != 1) return 0;
  const auto at = kKeyTable.find(key[0]);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// W, H, O in turn show the credits box: "A" after W, "B" after H, "C" once shown.
// (Assigned as one character: GCC 12 warns falsely about a short literal here.)
void set_credits_step(core::ProgramState& st, char step) {
  st.credits_step.assign(1, step);
}

std::string upper_key(const std::string& key) {
  // An extended key keeps its scan code as it is.
  return key.size() == 1 ? upper_case_letters(key) : key;
}

core::Step save(core::Program& p, bool without_blank_line) {
  core::ProgramState& st = p.state;
  const Flag first_before = st.first_save_done;
  const Flag later_before = st.later_save_done;
  const std::string mode_before = st.blank_line_mode;
  if (without_blank_line) st.blank_line_mode = "UP";
  if (is_on(st.first_save_done)) {
    st.later_save_done = Flag::on;
  } else {
    st.first_save_done = Flag::on;
  }
  clear_rows(p.screen, 24, 25);
  st.save_failure = banner::append_banner(p);
  if (st.save_failure.empty()) return core::Step{next_line_screen};
  // Nothing reached the file: the save history stays as it was, the banner
  // stays at its offset and the user is told why, to save again later.
  st.first_save_done = first_before;
  st.later_save_done = later_before;
  st.blank_line_mode = mode_before;
  show_save_failure(p);
  p.screen.set_colour(11, 1);
  return core::Step{command_loop};
}

}  // namespace

core::Step command_loop(core::Program& p) {
  core::ProgramState& st = p.state;
  for (;;) {
    st.key_text = upper_key(p.keyboard.next_key());
    if (st.key_text == "O" && st.credits_step == "B") {
      set_credits_step(st, 'C');
      return core::Step{credits_box};
    }
    if (st.key_text == "H" && st.credits_step == "A") {
      set_credits_step(st, 'B');
      continue;
    }
    if (st.key_text == "W") {
      set_credits_step(st, 'A');
      continue;
    }
    int command = 0;
    if (st.key_text.size() > 1) {
      command = arrow_command(st.key_text);
      if (command == 0) continue;  // other extended keys never reach the table
    } else {
      command = plain_command(st.key_text);
    }
    st.command_number = command;
    if (command == 0) continue;

    switch (command) {
      case kFirstFont:
      case kSecondFont:
        // The font in use is not rendered again.
        if (st.font_key == command) continue;
        st.font_key = command;
        st.name_index = command;
        st.current_slot = command;
        banner::font_sample_panel(p);
        st.switch_render = Flag::on;
        return core::Step{banner::render_line};
      case kView:
        return core::Step{view_file};
      case kSaveWithoutBlank:
        return save(p, true);
      case kQuit:
        return core::Step{quit_dialog};
      case kEdit:
        return core::Step{edit_screen};
      case kSave:
        return save(p, false);
      case kFineLeft:
      case kCoarseRight:
      case kCentreUp:
      case kCentreDown:
        banner::move_banner(st, command);
        return core::Step{redisplay_banner};
      case kDelete:
        return core::Step{delete_dialog};
      case kShell:
        return core::Step{command_shell};
      case kLoadFonts:
        return core::Step{load_new_fonts};
      default:
        continue;
    }
  }
}

}  // namespace screens
