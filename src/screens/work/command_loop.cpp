// The command loop of the working screen: a key becomes a command through the
// key table and hands control on; here too are the font switch, the save and
// the placement commands.
#include "screens/work/command_loop.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "banner/output_file.hpp"
#include "banner/placement.hpp"
#include "core/colours.hpp"
#include "core/keyboard.hpp"
#include "screens/work/banner_view.hpp"
#include "screens/work/dialogs.hpp"
#include "screens/work/layout.hpp"
#include "screens/work/line_entry.hpp"
#include "screens/work/sample_panels.hpp"

namespace screens {
namespace {

using namespace core::colours;

using core::Flag;
using core::is_on;

// The menu's keys, each at the place of its command number (1 first), so that a
// key and the arrow that does the same share one number. Four columns right has
// only its arrow: its place holds a second "-", which a search never reaches.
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

std::string upper_key(const std::string& key) {
  // An extended key keeps its scan code as it is.
  return key.size() == 1 ? upper_case_letters(key) : key;
}

Step save(Program& p, bool without_blank_line) {
  ProgramState& st = p.state;
  const Flag first_before = st.first_save_done;
  const Flag later_before = st.later_save_done;
  const banner::BlankLine mode_before = st.banner.blank_line_mode;
  if (without_blank_line) st.banner.blank_line_mode = banner::BlankLine::up;
  if (is_on(st.first_save_done)) {
    st.later_save_done = Flag::on;
  } else {
    st.first_save_done = Flag::on;
  }
  clear_rows(p.screen, 24, 25);
  st.work.save_failure = banner::append_banner(st.banner);
  if (st.work.save_failure == banner::SaveError::none) return Step{next_line_screen};
  // Nothing reached the file: the save history stays as it was, the banner
  // stays at its offset and the user is told why, to save again later.
  st.first_save_done = first_before;
  st.later_save_done = later_before;
  st.banner.blank_line_mode = mode_before;
  show_save_failure(p);
  p.screen.set_colour(kLightCyan, kBlue);
  return Step{command_loop};
}

enum class CreditsKey { other, counted, shows_box };

// W, H, O in turn show the credits box; other keys leave the count as it is.
CreditsKey credits_key(WorkState& work) {
  if (work.key_text == "O" && work.credits_step == CreditsStep::after_h) {
    work.credits_step = CreditsStep::shown;
    return CreditsKey::shows_box;
  }
  if (work.key_text == "H" && work.credits_step == CreditsStep::after_w) {
    work.credits_step = CreditsStep::after_h;
    return CreditsKey::counted;
  }
  if (work.key_text == "W") {
    work.credits_step = CreditsStep::after_w;
    return CreditsKey::counted;
  }
  return CreditsKey::other;
}

// A key's command number, 0 for a plain key of no command; nothing for an
// extended key other than the arrows, which never reaches the table.
std::optional<int> command_of(const std::string& key) {
  if (key.size() <= 1) return plain_command(key);
  const int command = arrow_command(key);
  if (command == 0) return std::nullopt;
  return command;
}

// The step a command hands over to; nothing when the loop reads the next key.
std::optional<Step> run_command(Program& p, int command) {
  ProgramState& st = p.state;
  switch (command) {
    case kFirstFont:
    case kSecondFont:
      // The font in use is not rendered again.
      if (st.fonts.font_key == command) return std::nullopt;
      st.fonts.font_key = command;
      st.fonts.name_index = command;
      st.fonts.current_slot = command;
      font_sample_panel(p);
      st.work.switch_render = Flag::on;
      return Step{render_line};
    case kView:
      return Step{view_file};
    case kSaveWithoutBlank:
      return save(p, true);
    case kQuit:
      return Step{quit_dialog};
    case kEdit:
      return Step{edit_screen};
    case kSave:
      return save(p, false);
    case kFineLeft:
      banner::move_banner(st.banner, banner::Move::fine_left);
      return Step{redisplay_banner};
    case kCoarseRight:
      banner::move_banner(st.banner, banner::Move::coarse_right);
      return Step{redisplay_banner};
    case kCentreUp:
    case kCentreDown:
      banner::move_banner(st.banner, banner::Move::centre);
      return Step{redisplay_banner};
    case kDelete:
      return Step{delete_dialog};
    case kShell:
      return Step{command_shell};
    case kLoadFonts:
      return Step{load_new_fonts};
    default:
      return std::nullopt;
  }
}

}  // namespace

Step command_loop(Program& p) {
  WorkState& work = p.state.work;
  for (;;) {
    work.key_text = upper_key(p.keyboard.next_key());
    const CreditsKey credits = credits_key(work);
    if (credits == CreditsKey::shows_box) return Step{credits_box};
    if (credits == CreditsKey::counted) continue;
    const std::optional<int> command = command_of(work.key_text);
    if (!command) continue;
    work.command_number = *command;
    if (const std::optional<Step> next = run_command(p, *command)) return *next;
  }
}

}  // namespace screens
