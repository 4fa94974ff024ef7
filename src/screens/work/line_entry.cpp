// The four screens on which a line is typed: the first line after loading,
// the next line after a save (SAVED box, three tips), and the edit and retype
// screens (four tips); each reads the line and hands it to the renderer.
#include "screens/work/line_entry.hpp"

#include <array>
#include <string>
#include <string_view>

#include "banner/renderer.hpp"
#include "banner/sample_panels.hpp"
#include "core/cp437.hpp"
#include "core/keyboard.hpp"
#include "fonts/catalog.hpp"
#include "fonts/font_loading.hpp"
#include "screens/work/layout.hpp"

namespace screens {
namespace {

using core::Flag;

struct PlacedText {
  int row;
  int column;
  int fg;
  std::string_view text;
};

// The first-line screen, printed in this order on blue; the prompt comes last
// so that the input starts right after it, at row 14, column 47.
constexpr std::array<PlacedText, 10> kFirstLineTexts = {{
    {6, 11, 11, "TYPE FIRST LINE AND PRESS  ENTER  TO CONVERT TO BIGLETTERS."},
    {6, 37, 11, "\""},
    {6, 43, 11, "\""},
    {7, 11, 11, "YOUR FILE MAY HAVE AS MANY LINES OF BIGLETTERS AS YOU NEED."},
    {8, 11, 11, "THE SIZE OF AN BANNERLY FILE IS NOT LIMITED BY SCREEN SIZE."},
    {20, 11, 10, "BECAUSE BANNERLY USES PROPORTIONAL SPACING, SOME LINES WILL"},
    {21, 11, 10, "ACCEPT MORE CHARACTERS DEPENDING ON WIDTHS OF LETTERS USED."},
    {15, 44, 11, "   1--------11---------22"},
    {15, 11, 11, "(AVG. FOR SMALL TO MEDIUM FONT)"},
    {14, 8, 11, "   TYPE UP TO 22 CHARACTERS/SPACES ──> "},
}};
constexpr int kFirstLineTone = 1160;
constexpr double kFirstLineToneTicks = 5;

// The boxes over the bottom bar: column 36, rows 7-9.
constexpr int kBoxColumn = 36;
constexpr std::array<std::string_view, 3> kSavedBox = {"┌───────┐", "│ SAVED │", "└───────┘ "};
constexpr std::array<std::string_view, 3> kEditBox = {"┌────────┐", "│  EDIT  │", "└────────┘"};

// A tip: "TIP:" at row 23, column 39, its two lines on rows 24-25 in its column.
struct Tip {
  std::string_view state;  // the rotation state that shows it ("" for any other)
  int column;
  std::string_view row24;
  std::string_view row25;
  std::string_view next;
};
constexpr int kTipRow = 23, kTipColumn = 39;

// Shown after a save; the last entry stands for every other state.
constexpr std::array<Tip, 3> kNextTips = {{
    {"ON", 27, "REMEMBER - EACH LINE SAVED IS ", "ADDED TO THOSE SAVED ABOVE IT ", "ON2"},
    {"ON2", 26, " THERE IS NO LIMIT TO NUMBER    ", " OF LINES WHICH MAY BE SAVED    ", "OFF"},
    {"", 26, "TO CREATE A BLANK LINE PRESS   ", "ENTER/RETURN AND THEN <S>AVE   ", "ON"},
}};

// Shown on the edit and retype screens; the last entry stands for every other state.
constexpr std::array<Tip, 4> kEditTips = {{
    {"ON", 26, "──► CREATES COARSE MOVEMENT ", "◄── PROVIDES FINER MOVEMENT  ", "MED"},
    {"MED", 25, "YOUR FINISHED FILE MAY BE EDITED  ", "WITH AN EDITOR SUCH AS QX∙EDITOR  ", "HI"},
    {"HI", 24, " SAVE WITH <0> INSTEAD OF <S> TO   ", " OMIT BLANK SPACES BETWEEN LINES   ", "OFF"},
    {"", 27, "IF LINE REQUIRES SHORTENING  ", "OMIT OR HYPHENATE LAST WORD  ", "ON"},
}};
// The dot of the editor's name blinks in light cyan.
constexpr int kEditorDotRow = 25, kEditorDotColumn = 50, kEditorDotColour = 27;

// Prompt and ruler rows: above the sample box when it was drawn, else lower.
constexpr int kPromptRowWithBox = 13, kPromptRowWithoutBox = 16;

constexpr std::string_view kNextPrompt = " TYPE NEXT LINE AND PRESS ENTER/RETURN ──> ";
constexpr int kNextPromptColumn = 2, kNextInputColumn = 45;
constexpr std::string_view kRetypePrompt = "      TYPE LINE AND PRESS ENTER/RETURN --> ";
constexpr int kRetypePromptColumn = 5, kRetypeInputColumn = 48;
constexpr std::string_view kRuler = "1--------11---------22";

void put(core::TextScreen& s, int row, int column, std::string_view utf8) {
  s.print_at(row, column, core::cp437(utf8));
}

template <std::size_t N>
const Tip& choose_tip(const std::array<Tip, N>& tips, const std::string& state) {
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (tips[i].state == state) return tips[i];
  return tips[N - 1];
}

// Prints the tip for the rotation state and moves the rotation on.
const Tip& show_tip(core::TextScreen& s, const Tip& tip, std::string& state) {
  put(s, kTipRow, kTipColumn, "TIP:");
  put(s, 24, tip.column, tip.row24);
  put(s, 25, tip.column, tip.row25);
  state = std::string(tip.next);
  return tip;
}

void put_box(core::TextScreen& s, const std::array<std::string_view, 3>& box) {
  for (int i = 0; i < 3; ++i) put(s, 7 + i, kBoxColumn, box[i]);
}

int prompt_row(const core::ProgramState& st) {
  return st.sample_width > 0 ? kPromptRowWithBox : kPromptRowWithoutBox;
}

void read_banner_line(core::Program& p) {
  p.state.line_text = upper_case_letters(p.keyboard.read_line(""));
}

}  // namespace

std::string upper_case_letters(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

core::Step first_line_screen(core::Program&) {
  return core::Step{fonts::read_catalog};
}

core::Step first_line_input(core::Program& p) {
  core::TextScreen& s = p.screen;
  fonts::load_fonts(p);
  p.state.name_index = 1;
  fonts::select_slot(p.state, 1);

  s.set_colour(std::nullopt, 1);
  s.clear_screen();
  s.set_colour(11, 1);
  p.keyboard.sound_tone(kFirstLineTone, kFirstLineToneTicks);
  for (const PlacedText& t : kFirstLineTexts) {
    s.set_colour(t.fg, 1);
    put(s, t.row, t.column, t.text);
  }
  s.set_colour(15, 1);
  read_banner_line(p);
  clear_rows(s, 9, 25);
  return core::Step{banner::render_line};
}

core::Step next_line_screen(core::Program& p) {
  core::TextScreen& s = p.screen;
  core::ProgramState& st = p.state;
  st.offset = 0;
  s.set_colour(11, 1);
  s.print_at(1, 1, st.top_bar);
  s.print_at(8, 1, st.bottom_bar);
  s.set_colour(10, 1);
  put_box(s, kSavedBox);
  s.set_colour(15, 1);
  clear_rows(s, 10, 25);
  show_tip(s, choose_tip(kNextTips, st.next_tip), st.next_tip);

  banner::sample_box(p);
  const int row = prompt_row(st);
  s.set_colour(11, 1);
  put(s, row + 1, kNextInputColumn, kRuler);
  put(s, row, kNextPromptColumn, kNextPrompt);
  s.set_colour(15);
  s.move_cursor(row, kNextInputColumn);
  read_banner_line(p);
  clear_rows(s, 5, 25);
  return core::Step{banner::render_line};
}

core::Step edit_screen(core::Program& p) {
  // The rendering after an edit starts without the width-limit indicator.
  p.state.thinking_shown = Flag::off;
  p.state.offset = 0;
  p.screen.set_colour(12, 1);
  put_box(p.screen, kEditBox);
  return retype_screen(p);
}

core::Step retype_screen(core::Program& p) {
  core::TextScreen& s = p.screen;
  core::ProgramState& st = p.state;
  s.set_colour(11, 1);
  clear_rows(s, 10, 25);
  st.edit_done = Flag::on;

  s.set_colour(15, 1);
  const Tip& tip = show_tip(s, choose_tip(kEditTips, st.edit_tip), st.edit_tip);
  if (tip.state == "MED") {
    s.set_colour(kEditorDotColour, 1);
    put(s, kEditorDotRow, kEditorDotColumn, "∙");
    s.set_colour(15);
  }

  banner::sample_box(p);
  const int row = prompt_row(st);
  s.set_colour(11, 1);
  put(s, row + 1, kRetypeInputColumn, kRuler);
  s.move_cursor(row, kRetypePromptColumn);
  // The zoned print also blanks columns 48-56, where the input goes.
  s.print_zoned(core::cp437(kRetypePrompt));
  s.set_colour(15);
  s.move_cursor(row, kRetypeInputColumn);
  read_banner_line(p);
  clear_rows(s, 5, 25);
  st.edit_sample_due = Flag::on;
  return core::Step{banner::render_line};
}

}  // namespace screens
