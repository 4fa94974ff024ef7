// The title screen: the red page with its frame, dotted box, logo, banner and
// menu; the endless colour animation of the logo with a key poll after every
// stroke group; and the demonstration mode behind S.
#include "screens/startup/title.hpp"

#include <array>
#include <string>

#include "core/ascii.hpp"
#include "core/cp437.hpp"
#include "screens/drawing.hpp"
#include "screens/startup/title_art.hpp"

namespace screens {
namespace {

using namespace core::colours;

// Row 25: the menu, the line shown while the demonstration loads, and the
// menu left after it, which no longer offers S (the key still works).
constexpr std::array<ScreenText, 3> kMenu = {{
    {25, 23, kWhite, kBlack, "< >UN PROGRAM       < >PLENDOUR MODE"},
    {25, 24, kLightRed, kKeep, "R"},
    {25, 44, kLightRed, kKeep, "S"},
}};
constexpr std::array<ScreenText, 2> kDemoLoading = {{
    {25, 12, blinking(kWhite), kBlack, "                                                          "},
    {25, 30, kKeep, kKeep, "LOADING SPLENDOUR MODE"},
}};
constexpr std::array<ScreenText, 2> kReducedMenu = {{
    {25, 16, kWhite, kBlack, "                   < >UN PROGRAM         "},
    {25, 36, kLightRed, kKeep, "R"},
}};

// Page colours: red page, light red frame, blinking dots, black field.
constexpr int kPageFg = kBlack, kPageBg = kRed;
constexpr int kFrameFg = kLightRed;
constexpr int kDotsFg = blinking(kWhite);
constexpr int kFieldFg = kWhite, kFieldBg = kBlack;
constexpr int kBannerFg = kWhite;
constexpr int kLogoBg = kBlue;
constexpr int kFirstUpperFg = kLightGreen, kFirstLowerFg = kLightRed;

// The dotted box: columns 18..62, rows 3..19; the black field inside it.
constexpr int kBoxLeft = 18, kBoxRight = 62, kBoxTop = 3, kBoxBottom = 19;
constexpr int kFieldLeft = 20, kFieldWidth = 41;

// Colour cycle: upper and lower word of a pass, by title_colour_index 1..5.
struct PassColours {
  int upper;
  int lower;
};
constexpr std::array<PassColours, 5> kCycle = {{
    {kLightMagenta, kYellow},
    {kLightRed, kLightCyan},
    {kYellow, kLightGreen},
    {kLightCyan, kLightMagenta},
    {kLightGreen, kLightRed},
}};

constexpr double kStrokeDelay = 0.01;  // seconds; in practice one tick of the PC clock

void draw_frame(core::TextScreen& s) {
  s.set_colour(kFrameFg, kPageBg);
  draw_double_frame(s, 24);
}

void draw_dotted_box(core::TextScreen& s) {
  s.set_colour(kDotsFg, kPageBg);
  const std::string dotted = core::cp437("·" + repeat(" ·", 22));
  const std::string sides = core::cp437("·") + std::string(43, ' ') + core::cp437("·");
  s.print_at(kBoxTop, kBoxLeft, dotted);
  for (int row = kBoxTop + 1; row < kBoxBottom; ++row) s.print_at(row, kBoxLeft, sides);
  s.print_at(kBoxBottom, kBoxLeft, dotted);
  s.set_colour(kFieldFg, kFieldBg);
  for (int row = kBoxTop + 1; row < kBoxBottom; ++row)
    s.print_at(row, kFieldLeft, std::string(kFieldWidth, ' '));
}

// Both words at once, row pairs from the outside in: 5 and 17, 6 and 16 ... 10 and 12.
void draw_logo(core::TextScreen& s) {
  const title_art::LogoWord& upper = title_art::upper_word();
  const title_art::LogoWord& lower = title_art::lower_word();
  for (int i = 0; i < 6; ++i) {
    s.set_colour(kFirstUpperFg, kLogoBg);
    s.print_at(upper.top_row + i, title_art::kLogoColumn, upper.rows[i]);
    s.set_colour(kFirstLowerFg, kLogoBg);
    s.print_at(lower.top_row + 5 - i, title_art::kLogoColumn, lower.rows[5 - i]);
  }
}

void draw_banner(core::TextScreen& s) {
  s.set_colour(kBannerFg, kPageBg);
  const auto& rows = title_art::title_banner();
  for (int i = 0; i < 4; ++i) s.print_at(title_art::kBannerRow + i, title_art::kBannerColumn, rows[i]);
}

// Every second dot of the box goes: the demonstration has left its mark.
void remove_dots(core::TextScreen& s) {
  s.set_colour(kWhite, kPageBg);
  for (int row = 4; row <= 18; row += 2) {
    s.print_at(row, kBoxLeft, " ");
    s.print_at(row, kBoxRight, " ");
  }
  for (int column = 20; column <= 60; column += 4) {
    s.print_at(kBoxTop, column, " ");
    s.print_at(kBoxBottom, column, " ");
  }
}

// The interpreter's message, when the show file is missing, is written on
// row 25 and scrolls away there, leaving it black, instead of scrolling the page.
void run_on_menu_row(Program& p, std::string_view line) {
  p.screen.set_colour(kBlack, kBlack);
  p.screen.set_text_window(25, 25);
  p.runner.run_command(line);
  p.screen.reset_text_window();
}

void demo_launch(Program& p) {
  p.state.demo_ran = core::Flag::on;
  put_all(p.screen, kDemoLoading);
  // The demonstration is kept as GLYPHS.PAK and carries its runnable name only while it runs.
  run_on_menu_row(p, "REN GLYPHS.PAK ORNATE.COM");
  put_all(p.screen, kDemoLoading);
  remove_dots(p.screen);
  run_on_menu_row(p, "ORNATE");
  run_on_menu_row(p, "REN ORNATE.COM GLYPHS.PAK");
  put_all(p.screen, kReducedMenu);
}

enum class Poll { go_on, new_pass, leave };

struct PollResult {
  Poll what = Poll::go_on;
  Step next{};
};

PollResult poll_title_key(Program& p) {
  p.state.title.title_key = core::ascii_upper(p.keyboard.read_key());
  const std::string& key = p.state.title.title_key;
  if (key == "R") return {Poll::leave, Step{Handover::run_sequence}};
  if (key == "X") {
    p.runner.run_command("DEL FONTS.DIR");
    return {Poll::leave, Step{Handover::shut_down}};
  }
  if (key == "S") {
    demo_launch(p);
    return {Poll::new_pass, {}};
  }
  return {};
}

// The wait runs from the end of the previous pause, so drawing time counts towards it.
PollResult stroke_pause(Program& p) {
  const PollResult polled = poll_title_key(p);
  if (polled.what != Poll::go_on) return polled;
  p.keyboard.wait_clock(p.state.title.last_stroke_time, kStrokeDelay);
  p.state.title.last_stroke_time = p.keyboard.clock_seconds();
  return {};
}

// Redraws a word group by group in the colour in force, pausing after all but the last.
PollResult redraw_word(Program& p, const title_art::LogoWord& word) {
  for (int g = 0; g < title_art::kGroups; ++g) {
    for (const title_art::Run& run : word.groups[g]) p.screen.print_at(run.row, run.column, run.text);
    if (g == title_art::kGroups - 1) break;
    const PollResult paused = stroke_pause(p);
    if (paused.what != Poll::go_on) return paused;
  }
  return {};
}

}  // namespace

void draw_title_screen(Program& p) {
  core::TextScreen& s = p.screen;
  s.set_colour(kPageFg, kPageBg);
  s.clear_screen();
  s.set_colour(kBlack, kBlack);
  s.print_at(25, 1, std::string(80, ' '));
  draw_frame(s);
  draw_dotted_box(s);
  draw_logo(s);
  draw_banner(s);
  put_all(s, kMenu);
  p.state.title.title_colour_index = 1;
}

std::optional<Step> title_pass(Program& p) {
  ProgramState& st = p.state;
  const int index =
      st.title.title_colour_index >= 1 && st.title.title_colour_index <= 5 ? st.title.title_colour_index : 1;
  const PassColours colours = kCycle[index - 1];
  st.title.title_colour_index = index % 5 + 1;

  const auto finish = [](const PollResult& r) -> std::optional<Step> {
    if (r.what == Poll::leave) return r.next;
    return std::nullopt;
  };
  p.screen.set_colour(colours.upper, kLogoBg);
  if (const PollResult r = redraw_word(p, title_art::upper_word()); r.what != Poll::go_on) return finish(r);
  p.screen.set_colour(colours.lower, kLogoBg);
  if (const PollResult r = redraw_word(p, title_art::lower_word()); r.what != Poll::go_on) return finish(r);
  return finish(poll_title_key(p));
}

Step title_animation(Program& p) {
  for (;;) {
    if (std::optional<Step> next = title_pass(p)) return *next;
  }
}

Step title_screen(Program& p) {
  draw_title_screen(p);
  return title_animation(p);
}

}  // namespace screens
