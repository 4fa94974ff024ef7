// The four screens on which a line is typed: the first line after loading,
// the next line after a save (SAVED box, three tips), and the edit and retype
// screens (four tips); each reads the line and hands it to the renderer.
#include "screens/work/line_entry.hpp"

#include <array>
#include <string>
#include <string_view>

#include "core/ascii.hpp"
#include "core/cp437.hpp"
#include "core/keyboard.hpp"
#include "screens/drawing.hpp"
#include "screens/startup/catalog_reading.hpp"
#include "screens/startup/loading.hpp"
#include "screens/work/banner_view.hpp"
#include "screens/work/layout.hpp"
#include "screens/work/sample_panels.hpp"

namespace screens {
namespace {

using namespace core::colours;

using core::Flag;

// The first-line screen, printed in this order on blue; the prompt comes last
// so that the input starts right after it, at row 14, column 47.
constexpr std::array<ScreenText, 10> kFirstLineTexts = {{
    {6, 11, kLightCyan, kBlue, "TYPE FIRST LINE AND PRESS  ENTER  TO CONVERT TO BIGLETTERS."},
    {6, 37, kLightCyan, kBlue, "\""},
    {6, 43, kLightCyan, kBlue, "\""},
    {7, 11, kLightCyan, kBlue, "YOUR FILE MAY HAVE AS MANY LINES OF BIGLETTERS AS YOU NEED."},
    {8, 11, kLightCyan, kBlue, "THE SIZE OF AN BANNERLY FILE IS NOT LIMITED BY SCREEN SIZE."},
    {20, 11, kLightGreen, kBlue, "BECAUSE BANNERLY USES PROPORTIONAL SPACING, SOME LINES WILL"},
    {21, 11, kLightGreen, kBlue, "ACCEPT MORE CHARACTERS DEPENDING ON WIDTHS OF LETTERS USED."},
    {15, 44, kLightCyan, kBlue, "   1--------11---------22"},
    {15, 11, kLightCyan, kBlue, "(AVG. FOR SMALL TO MEDIUM FONT)"},
    {14, 8, kLightCyan, kBlue, "   TYPE UP TO 22 CHARACTERS/SPACES ──> "},
}};
constexpr int kFirstLineTone = 1160;
constexpr double kFirstLineToneTicks = 5;

// The boxes over the bottom bar: column 36, rows 7-9.
constexpr int kBoxColumn = 36;
constexpr std::array<std::string_view, 3> kSavedBox = {"┌───────┐", "│ SAVED │", "└───────┘ "};
constexpr std::array<std::string_view, 3> kEditBox = {"┌────────┐", "│  EDIT  │", "└────────┘"};

// A tip: "TIP:" at row 23, column 39, its two lines on rows 24-25 in its column.
template <typename Rotation>
struct Tip {
  Rotation state;  // the rotation state that shows it (unused in the last entry)
  int column;
  std::string_view row24;
  std::string_view row25;
  Rotation next;
};
constexpr int kTipRow = 23, kTipColumn = 39;

// Shown after a save; the last entry stands for every other state.
constexpr std::array<Tip<NextTip>, 3> kNextTips = {{
    {NextTip::on, 27, "REMEMBER - EACH LINE SAVED IS ", "ADDED TO THOSE SAVED ABOVE IT ", NextTip::on2},
    {NextTip::on2, 26, " THERE IS NO LIMIT TO NUMBER    ", " OF LINES WHICH MAY BE SAVED    ", NextTip::off},
    {NextTip::unset, 26, "TO CREATE A BLANK LINE PRESS   ", "ENTER/RETURN AND THEN <S>AVE   ", NextTip::on},
}};

// Shown on the edit and retype screens; the last entry stands for every other state.
constexpr std::array<Tip<EditTip>, 4> kEditTips = {{
    {EditTip::on, 26, "──► CREATES COARSE MOVEMENT ", "◄── PROVIDES FINER MOVEMENT  ", EditTip::med},
    {EditTip::med, 25, "YOUR FINISHED FILE MAY BE EDITED  ", "WITH AN EDITOR SUCH AS QX∙EDITOR  ",
     EditTip::hi},
    {EditTip::hi, 24, " SAVE WITH <0> INSTEAD OF <S> TO   ", " OMIT BLANK SPACES BETWEEN LINES   ",
     EditTip::off},
    {EditTip::unset, 27, "IF LINE REQUIRES SHORTENING  ", "OMIT OR HYPHENATE LAST WORD  ", EditTip::on},
}};
// The dot of the editor's name blinks in light cyan.
constexpr int kEditorDotRow = 25, kEditorDotColumn = 50, kEditorDotColour = blinking(kLightCyan);

// Prompt and ruler rows: above the sample box when it was drawn, else lower.
constexpr int kPromptRowWithBox = 13, kPromptRowWithoutBox = 16;

constexpr std::string_view kNextPrompt = " TYPE NEXT LINE AND PRESS ENTER/RETURN ──> ";
constexpr int kNextPromptColumn = 2, kNextInputColumn = 45;
constexpr std::string_view kRetypePrompt = "      TYPE LINE AND PRESS ENTER/RETURN --> ";
constexpr int kRetypePromptColumn = 5, kRetypeInputColumn = 48;
constexpr std::string_view kRuler = "1--------11---------22";

template <typename Rotation, std::size_t N>
const Tip<Rotation>& choose_tip(const std::array<Tip<Rotation>, N>& tips, Rotation state) {
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (tips[i].state == state) return tips[i];
  return tips[N - 1];
}

// Prints the tip for the rotation state and moves the rotation on.
template <typename Rotation>
void show_tip(core::TextScreen& s, const Tip<Rotation>& tip, Rotation& state) {
  put(s, kTipRow, kTipColumn, "TIP:");
  put(s, 24, tip.column, tip.row24);
  put(s, 25, tip.column, tip.row25);
  state = tip.next;
}

void put_box(core::TextScreen& s, const std::array<std::string_view, 3>& box) {
  for (int i = 0; i < 3; ++i) put(s, 7 + i, kBoxColumn, box[i]);
}

int prompt_row(const ProgramState& st) {
  return st.banner.sample_width > 0 ? kPromptRowWithBox : kPromptRowWithoutBox;
}

void read_banner_line(Program& p) {
  p.state.banner.line_text = upper_case_letters(p.keyboard.read_line(""));
}

}  // namespace

std::string upper_case_letters(std::string_view text) {
  return core::ascii_upper(text);
}

Step first_line_screen(Program&) {
  return Step{read_catalog};
}

Step first_line_input(Program& p) {
  core::TextScreen& s = p.screen;
  load_fonts(p);
  p.state.fonts.name_index = 1;
  select_slot(p.state, 1);

  s.set_colour(std::nullopt, kBlue);
  s.clear_screen();
  s.set_colour(kLightCyan, kBlue);
  p.keyboard.sound_tone(kFirstLineTone, kFirstLineToneTicks);
  put_all(s, kFirstLineTexts);
  s.set_colour(kWhite, kBlue);
  read_banner_line(p);
  clear_rows(s, 9, 25);
  return Step{render_line};
}

Step next_line_screen(Program& p) {
  core::TextScreen& s = p.screen;
  ProgramState& st = p.state;
  st.banner.offset = 0;
  s.set_colour(kLightCyan, kBlue);
  s.print_at(1, 1, st.top_bar);
  s.print_at(8, 1, st.bottom_bar);
  s.set_colour(kLightGreen, kBlue);
  put_box(s, kSavedBox);
  s.set_colour(kWhite, kBlue);
  clear_rows(s, 10, 25);
  show_tip(s, choose_tip(kNextTips, st.work.next_tip), st.work.next_tip);

  sample_box(p);
  const int row = prompt_row(st);
  s.set_colour(kLightCyan, kBlue);
  put(s, row + 1, kNextInputColumn, kRuler);
  put(s, row, kNextPromptColumn, kNextPrompt);
  s.set_colour(kWhite);
  s.move_cursor(row, kNextInputColumn);
  read_banner_line(p);
  clear_rows(s, 5, 25);
  return Step{render_line};
}

Step edit_screen(Program& p) {
  // The rendering after an edit starts without the width-limit indicator.
  p.state.banner.thinking_shown = Flag::off;
  p.state.banner.offset = 0;
  p.screen.set_colour(kLightRed, kBlue);
  put_box(p.screen, kEditBox);
  return retype_screen(p);
}

Step retype_screen(Program& p) {
  core::TextScreen& s = p.screen;
  ProgramState& st = p.state;
  s.set_colour(kLightCyan, kBlue);
  clear_rows(s, 10, 25);
  st.work.edit_done = Flag::on;

  s.set_colour(kWhite, kBlue);
  const Tip<EditTip>& tip = choose_tip(kEditTips, st.work.edit_tip);
  show_tip(s, tip, st.work.edit_tip);
  if (tip.state == EditTip::med) {
    s.set_colour(kEditorDotColour, kBlue);
    put(s, kEditorDotRow, kEditorDotColumn, "∙");
    s.set_colour(kWhite);
  }

  sample_box(p);
  const int row = prompt_row(st);
  s.set_colour(kLightCyan, kBlue);
  put(s, row + 1, kRetypeInputColumn, kRuler);
  s.move_cursor(row, kRetypePromptColumn);
  // The zoned print also blanks columns 48-56, where the input goes.
  s.print_zoned(core::cp437(kRetypePrompt));
  s.set_colour(kWhite);
  s.move_cursor(row, kRetypeInputColumn);
  read_banner_line(p);
  clear_rows(s, 5, 25);
  st.work.edit_sample_due = Flag::on;
  return Step{render_line};
}

}  // namespace screens
