// The displays of the font in use: the name line of the chosen file, the A and
// B sample panel with its note box, and the framed sample box of code 155.
#include "screens/work/sample_panels.hpp"

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "banner/renderer.hpp"
#include "core/colours.hpp"
#include "core/cp437.hpp"

namespace screens {
namespace {

using namespace core::colours;

constexpr int kNameColour = kLightCyan;
constexpr int kPanelColour = kLightCyan;
constexpr int kSampleColour = kLightGreen;

// Sample panel: the name line, the letters on rows 13-18 and the note box.
constexpr int kNameRow = 20, kNameColumn = 8;
constexpr int kLettersTop = 13, kLettersClearWidth = 21;
constexpr int kNarrowColumn = 5;     // narrow samples: three blanks from column 5
constexpr int kNarrowBelow = 9;      // widths 0-8
constexpr int kTwoBlanksAbove = 17;  // widths 18-20 get two blanks from column 1
constexpr int kWidestLetters = 20;   // wider than this: the A alone
constexpr int kLowerClearTop = 22, kLowerClearBottom = 24, kLowerClearColumn = 60, kLowerClearWidth = 20;
// Row 24 holds the save-status message "IF THE FILE ... ADDED TO IT" up to
// column 69; the blanking there starts after it so the message stays whole.
constexpr int kStatusRow = 24, kStatusEnd = 69;
constexpr int kNoteRow = 12, kNoteColumn = 60;
// clang-format off
constexpr std::array<std::string_view, 10> kNoteBox = {
    "┌──────────────────┐",
    "│Each data file in │",
    "│professional edi- │",
    "│tion has TWO font │",
    "│styles. Four files│",
    "│(containing EIGHT │",
    "│font styles) may  │",
    "│be loaded and used│",
    "│at the same time. │",
    "└──────────────────┘",
};
// clang-format on

// Sample box: the picture of code 155 at column 20 inside a frame on rows 15-22.
constexpr int kSampleCode = 155;
constexpr int kBoxRow = 15, kBoxColumn = 18, kPictureColumn = 20;
// clang-format off
constexpr std::array<std::string_view, 8> kSampleFrame = {
    "┌───────────────────────────────────────────┐",
    "│                                           │",
    "│                                           │",
    "│                                           │",
    "│                                           │",
    "│                                           │",
    "│                                           │",
    "└───────────────────────────────────────────┘",
};
// clang-format on

// The picture rows of a text in the current slot, with no width limit.
banner::BannerRows sample_rows(const fonts::FontState& st, std::string_view text) {
  return banner::build_rows(st.glyph_table, st.current_slot, text, std::numeric_limits<int>::max()).rows;
}

void print_box(core::TextScreen& s, int row, int column, const auto& texts) {
  for (const std::string_view text : texts) {
    s.move_cursor(row++, column);
    s.print_line(core::cp437(text));
  }
}

}  // namespace

void name_line(Program& p) {
  const fonts::FontState& st = p.state.fonts;
  p.screen.set_colour(kNameColour);
  if (st.name_index != 1 && st.name_index != 2) return;
  p.screen.print_line(st.catalog_entry(st.font_choice.of_slot(st.name_index)));
}

void font_sample_panel(Program& p) {
  core::TextScreen& s = p.screen;
  s.move_cursor(kNameRow, kNameColumn);
  name_line(p);
  for (int row = kLettersTop; row < kLettersTop + 6; ++row) {
    s.move_cursor(row, 1);
    s.print_line(std::string(kLettersClearWidth, ' '));
  }
  for (int row = kLowerClearTop; row <= kLowerClearBottom; ++row) {
    const int from = row == kStatusRow ? kStatusEnd + 1 : kLowerClearColumn;
    s.print_at(row, from, std::string(kLowerClearColumn + kLowerClearWidth - from, ' '));
  }

  s.set_colour(kPanelColour);
  std::string_view sample_text = "AB";
  banner::BannerRows rows = sample_rows(p.state.fonts, sample_text);
  int sample_letters_width = static_cast<int>(rows[6].size());
  if (sample_letters_width > kWidestLetters) {
    sample_text = "A";
    rows = sample_rows(p.state.fonts, sample_text);
    sample_letters_width = static_cast<int>(rows[6].size());
  }

  if (sample_letters_width < kNarrowBelow) {
    for (int r = 1; r <= 6; ++r) {
      s.move_cursor(kLettersTop - 1 + r, kNarrowColumn);
      s.print_line("   " + rows[r]);
    }
  } else if (sample_letters_width <= kWidestLetters) {
    const std::string lead = sample_letters_width > kTwoBlanksAbove ? "  " : "   ";
    s.move_cursor(kLettersTop, 1);
    for (int r = 1; r <= 6; ++r) s.print_line(lead + rows[r]);
  } else {
    // An A too wide for the panel: three blanks, each row kept on its own screen row.
    for (int r = 1; r <= 6; ++r) {
      s.move_cursor(kLettersTop - 1 + r, 1);
      s.print_text(("   " + rows[r]).substr(0, core::kColumns));
    }
  }
  print_box(s, kNoteRow, kNoteColumn, kNoteBox);
}

void sample_box(Program& p) {
  core::TextScreen& s = p.screen;
  const std::string code(1, static_cast<char>(kSampleCode));
  const banner::BannerRows rows = sample_rows(p.state.fonts, code);
  p.state.banner.sample_width = static_cast<int>(rows[6].size());
  if (p.state.banner.sample_width > 0) {
    s.set_colour(kPanelColour);
    print_box(s, kBoxRow, kBoxColumn, kSampleFrame);
  }
  s.set_colour(kSampleColour);
  for (int r = 1; r <= 6; ++r) s.print_at(kBoxRow + r, kPictureColumn, rows[r]);
}

}  // namespace screens
