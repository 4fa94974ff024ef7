// The banner on the working screen: rendering the typed line through the
// banner engine and showing it between the bars, with the width-limit
// indicator, and showing it again at a new offset.
#include "screens/work/banner_view.hpp"

#include <string>

#include "banner/renderer.hpp"
#include "core/colours.hpp"
#include "screens/work/command_loop.hpp"
#include "screens/work/layout.hpp"

namespace screens {
namespace {

using namespace core::colours;

using core::Flag;

constexpr int kBarColour = kLightCyan;
constexpr int kBannerColour = kWhite;
constexpr int kThinkingColour = blinking(kLightRed);
constexpr int kTopBarRow = 1;
constexpr int kBottomBarRow = 8;
constexpr int kFirstBannerRow = 2;  // banner row r stands on screen row r + 1
constexpr int kBannerTop = 2;
constexpr int kBannerBottom = 7;
constexpr int kThinkingRow = 4;
constexpr int kThinkingColumn = 34;
constexpr std::string_view kThinking = ">> THINKING <<";
constexpr int kThinkingEraseWidth = 17;
constexpr int kScreenWidthLimit = 79;

// The blinking indicator; the foreground goes back to the banner's white.
void show_thinking(core::TextScreen& s) {
  s.set_colour(kThinkingColour);
  s.print_at(kThinkingRow, kThinkingColumn, kThinking);
  s.set_colour(kBannerColour);
}

}  // namespace

Step render_line(Program& p) {
  ProgramState& st = p.state;
  banner::BannerState& b = st.banner;
  core::TextScreen& s = p.screen;

  if (is_on(st.work.view_done)) st.work.view_done = Flag::off;
  b.offset = 0;
  clear_rows(s, 2, 7);
  clear_rows(s, 24, 25);
  // A line cut last time shows the indicator for the whole of this rendering.
  if (is_on(b.thinking_shown)) {
    s.set_colour(kThinkingColour, kBlue);
    s.print_at(kThinkingRow, kThinkingColumn, kThinking);
    b.thinking_shown = Flag::off;
  }
  s.set_colour(kBarColour, kBlue);
  s.print_at(kTopBarRow, 1, st.top_bar);
  s.print_at(kBottomBarRow, 1, st.bottom_bar);
  s.set_colour(kBannerColour, kBlue);

  banner::BuiltRows built = banner::build_rows(st.fonts.glyph_table, st.fonts.current_slot, b.line_text);
  // The indicator is shown once for every row cut, always in the same place.
  for (int i = 0; i < built.cuts; ++i) show_thinking(s);
  if (built.cuts > 0) b.thinking_shown = Flag::on;
  if (built.last_width >= 0) b.banner_width = built.last_width;
  for (int r = 1; r <= 6; ++r) b.banner_rows[r] = std::move(built.rows[r]);

  s.print_at(kThinkingRow, kThinkingColumn, std::string(kThinkingEraseWidth, ' '));
  for (int r = 1; r <= 6; ++r) {
    s.move_cursor(r + kFirstBannerRow - 1, 1);
    s.print_line(" " + b.banner_rows[r]);
  }

  if (is_on(st.work.switch_render)) {
    st.work.switch_render = Flag::off;
    return Step{command_loop};
  }
  return Step{full_redraw};
}

void show_banner_at_offset(Program& p) {
  core::TextScreen& s = p.screen;
  banner::BannerState& b = p.state.banner;
  // Clearing row 7 blanks row 25 too, which removes the second save-status line.
  clear_rows(s, kBannerBottom, kBannerBottom);
  s.set_text_window(kBannerTop, kBannerBottom);
  b.thinking_shown = Flag::off;
  s.set_colour(kBannerColour, kBlue);
  const std::string blanks(kScreenWidthLimit, ' ');
  for (int row = kBannerTop; row < kBannerBottom; ++row) s.print_at(row, 1, blanks);
  for (int r = 1; r <= 6; ++r) s.print_at(r + kBannerTop - 1, b.offset + 1, b.banner_rows[r]);
  for (int row = kBannerTop; row < kBannerBottom; ++row) s.print_at(row, 80, " ");
  s.reset_text_window();
}

}  // namespace screens
