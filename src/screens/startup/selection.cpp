// The font file selection screen: the numbered catalog in one or two columns,
// the prompts for the first and the second file, the viewers, and the rules
// by which a typed text is refused, asked again or taken as an entry number.
#include "screens/startup/selection.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/cp437.hpp"
#include "core/flag.hpp"
#include "screens/drawing.hpp"
#include "screens/work/line_entry.hpp"

namespace screens {
namespace {

using namespace core::colours;

constexpr std::string_view kBlanks =
    "                                                                                ";

constexpr ScreenText kListTitle = {4, 27, kWhite, kBlue, "FONT DATA FILES ON THIS DISK"};

constexpr std::array<ScreenText, 6> kHeading = {{
    {20, 21, kLightCyan, kBlue, " SELECT FIRST FONT DATA FILE BY "},
    {20, 53, kWhite, kKeep, "NUMBER"},
    {20, 29, kKeep, kKeep, "FIRST"},
    {22, 26, kLightCyan, kBlue, "PRESS  ENTER  AFTER TYPING NO."},
    {22, 32, kKeep, kKeep, "\""},
    {22, 38, kKeep, kKeep, "\""},
}};

// "NUMBER" as usual, and blinking light red on black after a refused text.
constexpr ScreenText kNumber = {20, 53, kWhite, kBlue, "NUMBER"};
constexpr ScreenText kNumberRefused = {20, 53, blinking(kLightRed), kBlack, "NUMBER"};
constexpr ScreenText kInputBar = {21, 30, kWhite, kCyan, kBlanks.substr(0, 22)};
constexpr ScreenText kEraseInput = {21, 40, kWhite, kBlue, kBlanks.substr(0, 39)};

constexpr std::array<ScreenText, 5> kFirstPrompt = {{
    {21, 36, blinking(kWhite), kKeep, "1ST"},
    {24, 11, kLightMagenta, kBlue, "TYPE V TO VIEW FONTS OR P FOR PRINTED APPEARANCE (SIMULATED)"},
    {24, 16, kWhite, kKeep, "V"},
    {24, 35, kWhite, kKeep, "P"},
    {21, 29, kWhite, kCyan, "  TYPE"},
}};

constexpr std::array<ScreenText, 2> kSecondHeading = {{
    {20, 21, kLightCyan, kBlue, " SELECT        FONT DATA FILE BY "},
    {20, 29, kWhite, kBlue, "SECOND"},
}};
constexpr ScreenText kSecondNumber = {20, 54, kWhite, kBlue, "NUMBER"};
constexpr ScreenText kSecondNumberRefused = {20, 54, blinking(kLightRed), kBlack, "NUMBER"};
constexpr std::array<ScreenText, 4> kSecondPrompt = {{
    {24, 3, kWhite, kBlue, kBlanks.substr(0, 73)},  // the viewer line goes
    {21, 30, kWhite, kCyan, kBlanks.substr(0, 22)},
    {21, 30, kKeep, kKeep, " TYPE"},
    {21, 36, blinking(kWhite), kKeep, "2ND"},
}};
constexpr std::array<ScreenText, 2> kSecondAccepted = {{
    {20, 54, kWhite, kBlue, "NUMBER"},
    {21, 36, blinking(kWhite), kKeep, "2ND"},
}};

// Rows 20..22, columns 28..52: the cyan box the loading display is written in.
constexpr std::array<ScreenText, 4> kLoadingBox = {{
    {20, 22, kLightCyan, kBlue, kBlanks.substr(0, 39)},
    {22, 22, kLightCyan, kBlue, kBlanks.substr(0, 34)},
    {20, 28, kWhite, kCyan, kBlanks.substr(0, 25)},
    {22, 28, kWhite, kCyan, kBlanks.substr(0, 25)},
}};

constexpr int kPromptRow = 21, kPromptColumn = 40;
constexpr std::string_view kPromptText = "FILE NO. ";
int entry_count(const ProgramState& st) {
  return static_cast<int>(std::min(st.fonts.font_catalog.size(), fonts::kCatalogLimit));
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

std::string entry_text(const ProgramState& st, int n) {
  std::string number = std::to_string(n);
  if (number.size() < 2) number.insert(0, 1, ' ');
  return number + ". " + st.fonts.catalog_entry(n);
}

// An empty list says why, where the fonts are and how to leave, where the
// user looks: the way to copy them is told again when the program ends.
void draw_no_fonts_note(Program& p) {
  core::TextScreen& s = p.screen;
  const auto centred = [&s](int row, std::string_view utf8) {
    std::string text(utf8);
    if (text.size() > 76) text = "..." + text.substr(text.size() - 73);
    put(s, row, 2 + (78 - static_cast<int>(text.size())) / 2, text);
  };
  s.set_colour(kYellow);
  centred(7, "THERE ARE NO FONT DATA FILES (FONT-XX.DAT) IN THIS FOLDER.");
  s.set_colour(kLightCyan);
  if (p.bundled_fonts) {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(*p.bundled_fonts, ec);
    centred(9, "THE BUNDLED FONTS ARE IN");
    s.set_colour(kWhite);
    centred(10, (ec ? *p.bundled_fonts : real).string());
    s.set_colour(kLightCyan);
    centred(12, "COPY THEM HERE AND START THE PROGRAM AGAIN;");
    centred(13, "THE COMMAND THAT COPIES THEM IS SHOWN WHEN IT ENDS.");
  } else {
    centred(9, "COPY SOME HERE, OR MAKE THEM WITH BANNERLY-FONTSMITH,");
    centred(10, "AND START THE PROGRAM AGAIN.");
  }
  s.set_colour(kWhite);
  centred(16, "TYPE 0 AND PRESS ENTER TO LEAVE.");
}

void draw_list_screen(Program& p) {
  core::TextScreen& s = p.screen;
  s.set_colour(kLightCyan, kBlue);
  draw_double_frame(s, 25);
  s.print_at(25, 80, " ");
  put(s, kListTitle);
  s.set_colour(kLightCyan);
  const int count = entry_count(p.state);
  for (int n = 1; n <= count; ++n) {
    place_entry(s, count, n);
    s.print_text(entry_text(p.state, n));
  }
  if (count == 0) draw_no_fonts_note(p);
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
void draw_catalog_entry(Program& p, int n) {
  place_entry(p.screen, entry_count(p.state), n);
  p.screen.print_text(entry_text(p.state, n) + " ");
}

namespace {

// Where the screen is drawn again from: the whole list, the heading, or the
// number prompt of the first file or of the second.
enum class At { list, heading, opening, second_prompt };

// What came of a prompt: the text typed, or where the screen goes on from.
struct Prompted {
  std::optional<std::string> text;
  At again = At::opening;
};

// "NUMBER", after a beep and blinking when the last text was refused.
void show_number(Program& p, const ScreenText& number, const ScreenText& refused_number) {
  if (core::is_on(p.state.entry_rejected)) {
    p.keyboard.beep();
    put(p.screen, refused_number);
    p.state.entry_rejected = core::Flag::off;
  } else {
    put(p.screen, number);
  }
}

// A refused text is wiped and asked for again, with the refusal shown.
Prompted refuse(Program& p, At again) {
  put(p.screen, kEraseInput);
  p.state.entry_rejected = core::Flag::on;
  return {std::nullopt, again};
}

// The first file's prompt, where V and P start the viewers.
Prompted first_prompt(Program& p) {
  core::TextScreen& s = p.screen;
  put_all(s, kFirstPrompt);
  s.move_cursor(kPromptRow, kPromptColumn);
  std::string text = p.keyboard.read_line(kPromptText);
  const char* viewer = nullptr;
  if (text == "V" || text == "v") viewer = "GLANCER.COM";
  if (text == "P" || text == "p") viewer = "PROOFER.COM";
  if (viewer) {
    p.runner.run_command(viewer);
    s.set_colour(kWhite, kBlue);
    s.clear_screen();
    return {std::nullopt, At::list};
  }
  if (refused(text)) return refuse(p, At::opening);
  return {std::move(text)};
}

Prompted second_prompt(Program& p) {
  core::TextScreen& s = p.screen;
  put_all(s, kSecondHeading);
  show_number(p, kSecondNumber, kSecondNumberRefused);
  put_all(s, kSecondPrompt);
  s.set_colour(kWhite);
  s.move_cursor(kPromptRow, kPromptColumn);
  std::string text = p.keyboard.read_line(kPromptText);
  if (refused(text)) return refuse(p, At::second_prompt);
  put_all(s, kSecondAccepted);
  s.set_colour(kWhite);
  return {std::move(text)};
}

enum class Taken { shut_down, ask_again, second_choice, chosen };

// A typed number: 0 ends the program, an entry is marked and kept as this
// choice, anything else is asked again.
Taken take_entry(Program& p, const std::string& text) {
  core::TextScreen& s = p.screen;
  ProgramState& st = p.state;
  const double value = leading_value(text);
  if (value == 0) {
    p.runner.run_command("DEL FONTS.DIR");
    return Taken::shut_down;
  }
  // A fraction picks the entry it rounds to; one that rounds to no entry
  // (0.4, 0.5) is asked again like a number above the count.
  const long entry = value > entry_count(st) ? 0 : core::round_half_even(value);
  if (entry < 1) {
    put(s, kEraseInput);
    return Taken::ask_again;
  }
  s.set_colour(kWhite, kCyan);
  draw_catalog_entry(p, static_cast<int>(entry));
  st.fonts.font_choice.choose(st.fonts.choice_index, static_cast<int>(entry));
  if (st.fonts.choice_index == 2) {
    put_all(s, kLoadingBox);
    return Taken::chosen;
  }
  st.fonts.choice_index = 2;
  s.set_colour(kLightCyan, kBlue);
  return Taken::second_choice;
}

}  // namespace

Step selection_screen(Program& p) {
  core::TextScreen& s = p.screen;
  ProgramState& st = p.state;
  if (st.fonts.choice_index != 2) st.fonts.choice_index = 1;
  At at = At::list;
  for (;;) {
    if (at == At::list) draw_list_screen(p);
    if (at <= At::heading) put_all(s, kHeading);
    if (at <= At::opening) {
      show_number(p, kNumber, kNumberRefused);
      put(s, kInputBar);
    }
    const Prompted typed = st.fonts.choice_index == 1 ? first_prompt(p) : second_prompt(p);
    if (!typed.text) {
      at = typed.again;
      continue;
    }
    switch (take_entry(p, *typed.text)) {
      case Taken::shut_down:
        return Step{Handover::shut_down};
      case Taken::chosen:
        return Step{first_line_input};
      case Taken::ask_again:
        at = At::opening;
        break;
      case Taken::second_choice:
        at = At::heading;
        break;
    }
  }
}

}  // namespace screens
