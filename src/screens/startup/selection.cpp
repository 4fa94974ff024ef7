// The font file selection screen: the numbered catalog in one or two columns,
// the prompts for the first and the second file, the viewers, and the rules
// by which a typed text is refused, asked again or taken as an entry number.
#include "screens/startup/selection.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "core/cp437.hpp"
#include "core/flag.hpp"
#include "screens/startup/screen_text.hpp"
#include "screens/work/line_entry.hpp"

namespace screens {
namespace {

constexpr std::string_view kBlanks =
    "                                                                                ";

constexpr ScreenText kListTitle = {4, 27, 15, 1, "FONT DATA FILES ON THIS DISK"};

constexpr std::array<ScreenText, 6> kHeading = {{
    {20, 21, 11, 1, " SELECT FIRST FONT DATA FILE BY "},
    {20, 53, 15, kKeep, "NUMBER"},
    {20, 29, kKeep, kKeep, "FIRST"},
    {22, 26, 11, 1, "PRESS  ENTER  AFTER TYPING NO."},
    {22, 32, kKeep, kKeep, "\""},
    {22, 38, kKeep, kKeep, "\""},
}};

// "NUMBER" as usual, and blinking light red on black after a refused text.
constexpr ScreenText kNumber = {20, 53, 15, 1, "NUMBER"};
constexpr ScreenText kNumberRefused = {20, 53, 28, 0, "NUMBER"};
constexpr ScreenText kInputBar = {21, 30, 15, 3, kBlanks.substr(0, 22)};
constexpr ScreenText kEraseInput = {21, 40, 15, 1, kBlanks.substr(0, 39)};

constexpr std::array<ScreenText, 5> kFirstPrompt = {{
    {21, 36, 31, kKeep, "1ST"},
    {24, 11, 13, 1, "TYPE V TO VIEW FONTS OR P FOR PRINTED APPEARANCE (SIMULATED)"},
    {24, 16, 15, kKeep, "V"},
    {24, 35, 15, kKeep, "P"},
    {21, 29, 15, 3, "  TYPE"},
}};

constexpr std::array<ScreenText, 2> kSecondHeading = {{
    {20, 21, 11, 1, " SELECT        FONT DATA FILE BY "},
    {20, 29, 15, 1, "SECOND"},
}};
constexpr ScreenText kSecondNumber = {20, 54, 15, 1, "NUMBER"};
constexpr ScreenText kSecondNumberRefused = {20, 54, 28, 0, "NUMBER"};
constexpr std::array<ScreenText, 4> kSecondPrompt = {{
    {24, 3, 15, 1, kBlanks.substr(0, 73)},  // the viewer line goes
    {21, 30, 15, 3, kBlanks.substr(0, 22)},
    {21, 30, kKeep, kKeep, " TYPE"},
    {21, 36, 31, kKeep, "2ND"},
}};
constexpr std::array<ScreenText, 2> kSecondAccepted = {{
    {20, 54, 15, 1, "NUMBER"},
    {21, 36, 31, kKeep, "2ND"},
}};

// Rows 20..22, columns 28..52: the cyan box the loading display is written in.
constexpr std::array<ScreenText, 4> kLoadingBox = {{
    {20, 22, 11, 1, kBlanks.substr(0, 39)},
    {22, 22, 11, 1, kBlanks.substr(0, 34)},
    {20, 28, 15, 3, kBlanks.substr(0, 25)},
    {22, 28, 15, 3, kBlanks.substr(0, 25)},
}};

constexpr int kPromptRow = 21, kPromptColumn = 40;
constexpr std::string_view kPromptText = "FILE NO. ";
constexpr int kMaxEntries = 26;

std::string repeat(std::string_view utf8, int n) {
  const std::string one = core::cp437(utf8);
  std::string out;
  for (int i = 0; i < n; ++i) out += one;
  return out;
}

int entry_count(const program::ProgramState& st) {
  return std::clamp(st.fonts.catalog_count, 0, kMaxEntries);
}

// One column of up to 13 entries, or 1..13 and 14..26 side by side.
void place_entry(core::TextScreen& s, int count, int n) {
  if (count <= 13) {
    s.move_cursor(n + 5, 35);
  } else if (n <= 13) {
    s.move_cursor(n + 5, 26);
  } else {
    s.move_cursor(n - 8, 45);
  }
}

std::string entry_text(const program::ProgramState& st, int n) {
  std::string number = std::to_string(n);
  if (number.size() < 2) number.insert(0, 1, ' ');
  return number + ". " + st.fonts.font_catalog[n];
}

void draw_list_screen(program::Program& p) {
  core::TextScreen& s = p.screen;
  s.set_colour(11, 1);
  const std::string bar = repeat("═", 76);
  s.print_at(1, 3, bar);
  s.print_at(1, 1, core::cp437(" ╔"));
  s.print_at(1, 79, core::cp437("╗"));
  const std::string side = core::cp437(" ║") + std::string(76, ' ') + core::cp437("║");
  for (int row = 2; row <= 24; ++row) s.print_at(row, 1, side);
  s.print_at(25, 3, bar);
  s.print_at(25, 1, core::cp437(" ╚"));
  s.print_at(25, 79, core::cp437("╝ "));
  put(s, kListTitle);
  s.set_colour(11);
  const int count = entry_count(p.state);
  for (int n = 1; n <= count; ++n) {
    place_entry(s, count, n);
    s.print_text(entry_text(p.state, n));
  }
}

// A text is taken only if it sorts between "0" and "9" in code order: its
// first character is 0..8, or it is "9" alone.
bool refused(std::string_view text) {
  const auto less = [](std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
  };
  return less(text, "0") || less("9", text);
}

}  // namespace

// The decimal number a text begins with: digits, a fraction, an exponent
// (E or D), with blanks anywhere skipped and the rest ignored.
double leading_value(std::string_view text) {
  std::size_t i = 0;
  const auto skip_blanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  const auto at = [&](std::string_view chars) {
    skip_blanks();
    return i < text.size() && chars.find(text[i]) != std::string_view::npos;
  };
  const auto digits = [&] {
    std::string out;
    while (at("0123456789")) out += text[i++];
    return out;
  };
  std::string number = digits();
  if (at(".")) {
    number += text[i++];
    number += digits();
  }
  if (number.empty() || number == ".") return 0;
  if (at("EeDd")) {
    ++i;
    std::string exponent = "e";
    if (at("+-")) exponent += text[i++];
    const std::string exponent_digits = digits();
    if (!exponent_digits.empty()) number += exponent + exponent_digits;
  }
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large is above every count; too small is a fraction of no entry.
    const bool tiny = number.find("e-") != std::string::npos;
    return tiny ? std::numeric_limits<double>::denorm_min() : std::numeric_limits<double>::infinity();
  }
  return value;
}

// Entry n at its place in the colours in force, with one blank after the name.
void draw_catalog_entry(program::Program& p, int n) {
  place_entry(p.screen, entry_count(p.state), n);
  p.screen.print_text(entry_text(p.state, n) + " ");
}

program::Step selection_screen(program::Program& p) {
  core::TextScreen& s = p.screen;
  program::ProgramState& st = p.state;
  if (st.fonts.choice_index != 2) st.fonts.choice_index = 1;

  enum class At { list, heading, opening, second_prompt };
  At at = At::list;
  for (;;) {
    if (at == At::list) {
      draw_list_screen(p);
      at = At::heading;
    }
    if (at == At::heading) {
      put_all(s, kHeading);
      at = At::opening;
    }
    std::string text;
    if (at == At::opening) {
      if (core::is_on(st.entry_rejected)) {
        p.keyboard.beep();
        put(s, kNumberRefused);
        st.entry_rejected = core::Flag::off;
      } else {
        put(s, kNumber);
      }
      put(s, kInputBar);
      if (st.fonts.choice_index == 1) {
        put_all(s, kFirstPrompt);
        s.move_cursor(kPromptRow, kPromptColumn);
        text = p.keyboard.read_line(kPromptText);
        const char* viewer = nullptr;
        if (text == "V" || text == "v") viewer = "GLANCER.COM";
        if (text == "P" || text == "p") viewer = "PROOFER.COM";
        if (viewer) {
          p.runner.run_command(viewer);
          s.set_colour(15, 1);
          s.clear_screen();
          at = At::list;
          continue;
        }
        if (refused(text)) {
          put(s, kEraseInput);
          st.entry_rejected = core::Flag::on;
          continue;
        }
      } else {
        at = At::second_prompt;
      }
    }
    if (at == At::second_prompt) {
      put_all(s, kSecondHeading);
      if (core::is_on(st.entry_rejected)) {
        p.keyboard.beep();
        put(s, kSecondNumberRefused);
        st.entry_rejected = core::Flag::off;
      } else {
        put(s, kSecondNumber);
      }
      put_all(s, kSecondPrompt);
      s.set_colour(15);
      s.move_cursor(kPromptRow, kPromptColumn);
      text = p.keyboard.read_line(kPromptText);
      if (refused(text)) {
        put(s, kEraseInput);
        st.entry_rejected = core::Flag::on;
        continue;
      }
      put_all(s, kSecondAccepted);
      s.set_colour(15);
    }

    const double value = leading_value(text);
    if (value == 0) {
      p.runner.run_command("DEL FONTS.DIR");
      return program::Step{program::Handover::shut_down};
    }
    // A fraction picks the entry it rounds to; one that rounds to no entry
    // (0.4, 0.5) is asked again like a number above the count.
    const long entry = value > entry_count(st) ? 0 : core::round_half_even(value);
    if (entry < 1) {
      put(s, kEraseInput);
      at = At::opening;
      continue;
    }
    s.set_colour(15, 3);
    draw_catalog_entry(p, static_cast<int>(entry));
    st.fonts.font_choice[st.fonts.choice_index] = static_cast<int>(entry);
    if (st.fonts.choice_index == 2) {
      put_all(s, kLoadingBox);
      return program::Step{first_line_input};
    }
    st.fonts.choice_index = 2;
    s.set_colour(11, 1);
    at = At::heading;
  }
}

}  // namespace screens
