// Rendering the typed line: the six banner rows built in the current slot, each
// cut on its own at 79 columns, and shown on screen rows 2-7 between the bars.
#include "banner/renderer.hpp"

#include <string>

#include "screens/work/command_loop.hpp"
#include "screens/work/layout.hpp"

namespace banner {
namespace {

using core::Flag;

constexpr int kBlue = 1;
constexpr int kBarColour = 11;       // light cyan
constexpr int kBannerColour = 15;    // white
constexpr int kThinkingColour = 28;  // blinking light red
constexpr int kTopBarRow = 1;
constexpr int kBottomBarRow = 8;
constexpr int kFirstBannerRow = 2;  // banner row r stands on screen row r + 1
constexpr int kThinkingRow = 4;
constexpr int kThinkingColumn = 34;
constexpr std::string_view kThinking = ">> THINKING <<";
constexpr int kThinkingEraseWidth = 17;

// The blinking indicator; the foreground goes back to the banner's white.
void show_thinking(core::TextScreen& s) {
  s.set_colour(kThinkingColour);
  s.print_at(kThinkingRow, kThinkingColumn, kThinking);
  s.set_colour(kBannerColour);
}

}  // namespace

BuiltRows build_rows(const fonts::GlyphTable& table, int slot, std::string_view line) {
  static const std::string kNoPicture;
  BuiltRows built;
  for (int r = 1; r <= 6; ++r) {
    std::string& row = built.rows[r];
    row.reserve(kWidthLimit);
    for (const char ch : line) {
      const int code = static_cast<unsigned char>(ch);
      // Codes past the table have no picture: they take no columns.
      const std::string& picture = code <= fonts::kLastCode ? table.entry(slot, code, r) : kNoPicture;
      if (row.size() + picture.size() > static_cast<std::size_t>(kWidthLimit)) {
        ++built.cuts;
        break;
      }
      row += picture;
      built.last_width = static_cast<int>(row.size());
    }
  }
  return built;
}

core::Step render_line(core::Program& p) {
  core::ProgramState& st = p.state;
  core::TextScreen& s = p.screen;

  if (is_on(st.view_done)) st.view_done = Flag::off;
  st.offset = 0;
  screens::clear_rows(s, 2, 7);
  screens::clear_rows(s, 24, 25);
  // A line cut last time shows the indicator for the whole of this rendering.
  if (is_on(st.thinking_shown)) {
    s.set_colour(kThinkingColour, kBlue);
    s.print_at(kThinkingRow, kThinkingColumn, kThinking);
    st.thinking_shown = Flag::off;
  }
  s.set_colour(kBarColour, kBlue);
  s.print_at(kTopBarRow, 1, st.top_bar);
  s.print_at(kBottomBarRow, 1, st.bottom_bar);
  s.set_colour(kBannerColour, kBlue);

  BuiltRows built = build_rows(st.glyph_table, st.current_slot, st.line_text);
  // The indicator is shown once for every row cut, always in the same place.
  for (int i = 0; i < built.cuts; ++i) show_thinking(s);
  if (built.cuts > 0) st.thinking_shown = Flag::on;
  if (built.last_width >= 0) st.banner_width = built.last_width;
  for (int r = 1; r <= 6; ++r) st.banner_rows[r] = std::move(built.rows[r]);

  s.print_at(kThinkingRow, kThinkingColumn, std::string(kThinkingEraseWidth, ' '));
  for (int r = 1; r <= 6; ++r) {
    s.move_cursor(r + kFirstBannerRow - 1, 1);
    s.print_line(" " + st.banner_rows[r]);
  }

  if (is_on(st.switch_render)) {
    st.switch_render = Flag::off;
    return core::Step{screens::command_loop};
  }
  return core::Step{screens::full_redraw};
}

}  // namespace banner
