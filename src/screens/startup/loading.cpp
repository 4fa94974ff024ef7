// The loading display: the name of the font file being read, blinking in the
// cyan box the selection screen left, a short notice for a file that could
// not be read, and the clear after the last file.
#include "screens/startup/loading.hpp"

#include <string>
#include <string_view>

#include "core/colours.hpp"
#include "fonts/font_loading.hpp"

namespace screens::loading_screen {
namespace {

using namespace core::colours;

// The middle row of the cyan box: row 21, columns 28..52.
constexpr int kRow = 21, kColumn = 28, kWidth = 25;
constexpr int kLoadingFg = blinking(kWhite), kNoticeFg = kWhite, kBoxBg = kCyan;
constexpr std::string_view kLoading = "  LOADING DATA: ";
constexpr std::string_view kUnreadable = " NOT READABLE";
constexpr double kNoticeSeconds = 1.0;

// The catalog name of chosen file i; empty when no file was chosen there.
std::string chosen_name(const fonts::FontState& st, int i) {
  return st.catalog_entry(st.font_choice.of_slot(i));
}

}  // namespace

void show_file(Program& p, int i) {
  p.screen.set_colour(kLoadingFg, kBoxBg);
  p.screen.print_at(kRow, kColumn, std::string(kLoading) + chosen_name(p.state.fonts, i) + "  ");
}

// The slot stays empty; the user is told so instead of meeting a blank font later.
void show_unreadable(Program& p, int i) {
  std::string notice = "  " + chosen_name(p.state.fonts, i) + std::string(kUnreadable);
  if (notice.size() < kWidth) notice.append(kWidth - notice.size(), ' ');
  p.screen.set_colour(kNoticeFg, kBoxBg);
  p.screen.print_at(kRow, kColumn, notice);
  p.keyboard.wait_clock(p.keyboard.clock_seconds(), kNoticeSeconds);
}

void finish(Program& p) {
  p.screen.clear_screen();
}

}  // namespace screens::loading_screen

namespace screens {

void load_fonts(Program& p) {
  fonts::load_fonts(p.state.fonts, {.reading = [&p](int i) { loading_screen::show_file(p, i); },
                                    .unreadable = [&p](int i) { loading_screen::show_unreadable(p, i); }});
  loading_screen::finish(p);
}

void select_slot(ProgramState& state, int slot) {
  state.banner.offset = 0;
  state.fonts.current_slot = slot;
}

}  // namespace screens
