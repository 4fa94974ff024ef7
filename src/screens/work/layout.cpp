// The working screen's layout: the menu box, the blank-line warning and the
// save-status messages, and the four redraws that choose, by the redraw flags,
// how much of the screen is drawn again before the command loop takes over.
#include "screens/work/layout.hpp"

#include <array>
#include <string>
#include <string_view>

#include "banner/output_file.hpp"
#include "core/cp437.hpp"
#include "screens/drawing.hpp"
#include "screens/work/banner_view.hpp"
#include "screens/work/command_loop.hpp"
#include "screens/work/sample_panels.hpp"

namespace screens {
namespace {

using namespace core::colours;

using core::Flag;
using core::is_on;

constexpr int kFrameColour = kWhite;
constexpr int kTextColour = kLightCyan;
constexpr int kKeyColour = kLightRed;

// A menu text in light cyan with its key letters printed over its blanks in light red.
struct MenuItem {
  int row;
  int column;
  std::string_view text;
  std::string_view letters;
  std::array<int, 3> letter_columns;
};

constexpr MenuItem kEditItem{11, 28, "< >DIT  (RETYPE THE LINE)", "E", {29}};
constexpr MenuItem kSaveItem{12, 28, "< >AVE  (TEXT ON DISPLAY)", "S", {29}};
constexpr MenuItem kViewItem{13, 28, "< >IEW  (YOUR SAVED FILE)", "V", {29}};
constexpr MenuItem kFontItem{18, 30, "CHANGE FONT:  < > < >", "12", {45, 49}};
constexpr MenuItem kLoadItem{20, 24, "        < >OAD NEW FONTS", "L", {33}};
constexpr MenuItem kLowerItem{22, 24, "< >ELETE    < >DOS-SHELL   < >UIT ", "DZQ", {25, 37, 52}};

constexpr int kLegendColumn = 27;
constexpr std::string_view kArrowLegend = "◄──          ↓          ──►";  // row 15, light red
constexpr std::string_view kMoveLegend = "LEFT       CENTER      RIGHT";  // row 16

// The menu box stands on rows 10-23 from column 21, with a blank column
// on each side of its white frame.
constexpr int kBoxColumn = 21;
constexpr int kBoxRightColumn = 58;
constexpr int kBoxInside = 35;
constexpr int kBoxTop = 10, kBoxBottom = 23;
constexpr std::string_view kLeftSide = " ║", kRightSide = "║ ";

// Rows 4-5 when the line is empty, in white.
constexpr int kWarningColumn = 21;
constexpr std::string_view kBlankWarning1 = " CURRENT LINE WILL BE BLANK IF <S>AVED; ";
constexpr std::string_view kBlankWarning2 = "       USE <E>DIT TO TYPE A LINE";

// Save status: before the first save (light red, row 24) and after exactly one (white, rows 24-25).
constexpr std::string_view kNotSavedYet = "IF THE FILE  BL.TXT  EXISTS SAVED LINES WILL BE ADDED TO IT";
constexpr int kNotSavedYetColumn = 11;
constexpr std::array<int, 2> kNotSavedYetQuotes = {23, 30};
constexpr std::string_view kFirstSaved = "FIRST LINE SAVED AS  BL.TXT ";
constexpr int kFirstSavedColumn = 27;
constexpr std::array<int, 2> kFirstSavedQuotes = {47, 54};
constexpr std::string_view kFurtherSaves = "FURTHER SAVES ARE ADDED TO SAME FILE";
constexpr int kFurtherSavesColumn = 23;

// A save that could not be written, in light red, centred in columns 11-69.
constexpr std::string_view kNotSaved = "BL.TXT NOT SAVED: ";
constexpr std::string_view kNotSavedHelp = "THE LINE IS KEPT; SAVE AGAIN WHEN BL.TXT CAN BE WRITTEN";
constexpr int kStatusColumn = 11, kStatusWidth = 59;

void put_item(core::TextScreen& s, const MenuItem& item) {
  s.set_colour(kTextColour);
  put(s, item.row, item.column, item.text);
  for (std::size_t i = 0; i < item.letters.size(); ++i) {
    s.set_colour(kKeyColour);
    put(s, item.row, item.letter_columns[i], item.letters.substr(i, 1));
    s.set_colour(kTextColour);
  }
}

void put_box_edge(core::TextScreen& s, int row, std::string_view left, std::string_view right) {
  put(s, row, kBoxColumn,
      std::string(" ") + std::string(left) + repeat("═", kBoxInside) + std::string(right) + " ");
}

void put_box_sides(core::TextScreen& s, int row) {
  put(s, row, kBoxColumn, kLeftSide);
  put(s, row, kBoxRightColumn, kRightSide);
}

void put_box_cleared_row(core::TextScreen& s, int row) {
  put(s, row, kBoxColumn, std::string(kLeftSide) + std::string(kBoxInside, ' ') + std::string(kRightSide));
}

void put_quotes(core::TextScreen& s, int row, const std::array<int, 2>& columns) {
  for (const int column : columns) s.print_at(row, column, "\"");
}

void put_centred(core::TextScreen& s, int row, std::string_view text) {
  const std::string_view shown = text.substr(0, kStatusWidth);
  put(s, row, kStatusColumn + (kStatusWidth - static_cast<int>(shown.size())) / 2, shown);
}

}  // namespace

void clear_rows(core::TextScreen& screen, int top, int bottom) {
  screen.set_text_window(top, bottom);
  screen.clear_screen();
  screen.reset_text_window();
}

void show_save_failure(Program& p) {
  core::TextScreen& s = p.screen;
  s.set_colour(kKeyColour);
  put_centred(s, 24,
              std::string(kNotSaved) + std::string(banner::save_error_text(p.state.work.save_failure)));
  put_centred(s, 25, kNotSavedHelp);
  s.set_colour(kTextColour);
}

Step redisplay_banner(Program& p) {
  ProgramState& st = p.state;
  if (is_on(st.work.shell_done) || is_on(st.work.view_done)) return Step{full_redraw};
  if (is_on(st.work.edit_done)) return Step{lower_menu};
  if (is_on(st.work.dialog_shown)) return Step{partial_redraw};
  st.banner.thinking_shown = Flag::off;
  show_banner_at_offset(p);
  // Both panels are drawn when both were due.
  if (is_on(st.work.view_sample_due)) {
    st.work.view_sample_due = Flag::off;
    font_sample_panel(p);
  }
  if (is_on(st.work.shell_sample_due)) {
    st.work.shell_sample_due = Flag::off;
    font_sample_panel(p);
  }
  p.screen.set_colour(kTextColour);
  return Step{command_loop};
}

Step full_redraw(Program& p) {
  core::TextScreen& s = p.screen;
  s.set_colour(kTextColour, kBlue);
  s.print_at(1, 1, p.state.top_bar);
  s.print_at(8, 1, p.state.bottom_bar);
  if (p.state.banner.line_text.empty()) {
    s.set_colour(kFrameColour);
    put(s, 4, kWarningColumn, kBlankWarning1);
    put(s, 5, kWarningColumn, kBlankWarning2);
  }
  s.set_colour(kFrameColour, kBlue);
  put_box_edge(s, kBoxTop, "╔", "╗");
  for (int row = 11; row <= 13; ++row) put_box_sides(s, row);
  return Step{partial_redraw};
}

Step partial_redraw(Program& p) {
  core::TextScreen& s = p.screen;
  ProgramState& st = p.state;
  s.set_colour(kFrameColour, kBlue);
  for (int row = 14; row <= 18; ++row) put_box_cleared_row(s, row);
  s.set_colour(kTextColour);
  s.move_cursor(20, 8);
  name_line(p);
  // A dialog covered only rows 15-18: the rest of the box is still there.
  if (!is_on(st.work.dialog_shown)) {
    s.set_colour(kFrameColour);
    for (int row = 19; row <= 22; ++row) put_box_sides(s, row);
    put_box_edge(s, kBoxBottom, "╚", "╝");
    s.set_colour(kTextColour, kBlue);
    for (const MenuItem& item : {kEditItem, kSaveItem, kViewItem}) put_item(s, item);
  }
  s.set_colour(kKeyColour);
  put(s, 15, kLegendColumn, kArrowLegend);
  s.set_colour(kTextColour);
  put(s, 16, kLegendColumn, kMoveLegend);
  put_item(s, kFontItem);
  if (is_on(st.work.dialog_shown)) {
    st.work.dialog_shown = Flag::off;
    return Step{command_loop};
  }
  return Step{lower_menu};
}

Step lower_menu(Program& p) {
  core::TextScreen& s = p.screen;
  ProgramState& st = p.state;
  s.set_colour(kTextColour, kBlue);
  put_item(s, kLoadItem);
  put_item(s, kLowerItem);
  if (is_on(st.work.edit_sample_due)) {
    st.work.edit_sample_due = Flag::off;
    font_sample_panel(p);
  }
  if (is_on(st.work.edit_done)) {
    st.work.edit_done = Flag::off;
    return Step{command_loop};
  }
  if (st.work.save_failure != banner::SaveError::none) {
    // Until a save succeeds the user is told that the last one did not.
    show_save_failure(p);
  } else {
    if (core::is_off(st.first_save_done)) {
      s.set_colour(kKeyColour);
      put(s, 24, kNotSavedYetColumn, kNotSavedYet);
      put_quotes(s, 24, kNotSavedYetQuotes);
    }
    if (!is_on(st.later_save_done) && is_on(st.first_save_done)) {
      s.set_colour(kFrameColour);
      put(s, 24, kFirstSavedColumn, kFirstSaved);
      put_quotes(s, 24, kFirstSavedQuotes);
      put(s, 25, kFurtherSavesColumn, kFurtherSaves);
      s.set_colour(kTextColour);
    }
  }
  s.set_colour(kTextColour, kBlue);
  if (is_on(st.work.shell_done)) {
    st.work.shell_done = Flag::off;
    return Step{redisplay_banner};
  }
  if (is_on(st.work.view_done)) {
    st.work.view_done = Flag::off;
    return Step{redisplay_banner};
  }
  font_sample_panel(p);
  return Step{command_loop};
}

}  // namespace screens
