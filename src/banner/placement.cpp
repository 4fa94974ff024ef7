// Horizontal placement: the placement commands that change offset, and the
// banner drawn again at it inside the banner area.
#include "banner/placement.hpp"

#include <cmath>
#include <string>

#include "screens/work/layout.hpp"

namespace banner {
namespace {

constexpr int kBlue = 1;
constexpr int kBannerColour = 15;  // white
constexpr int kBannerTop = 2;      // banner row r stands on screen row r + 1
constexpr int kBannerBottom = 7;
constexpr int kScreenWidthLimit = 79;
constexpr int kFineStep = 1;
constexpr int kCoarseStep = 4;

enum Command { kFineLeft = 8, kCoarseRight = 9, kCentre = 10, kCentreToo = 11 };

}  // namespace

void move_banner(core::ProgramState& state, int command_number) {
  int& offset = state.offset;
  switch (command_number) {
    case kFineLeft:
      offset -= kFineStep;
      break;
    case kCoarseRight:
      offset += kCoarseStep;
      break;
    case kCentre:
    case kCentreToo:
      offset = static_cast<int>(std::floor(40.0 - state.banner_width / 2.0));
      break;
    default:
      return;
  }
  // The lower limit first: a 79-column banner ends at 0, one of 78 at 1.
  if (offset < 1) offset = 1;
  if (offset > kScreenWidthLimit - state.banner_width) offset = kScreenWidthLimit - state.banner_width;
}

void show_banner_at_offset(core::Program& p) {
  core::TextScreen& s = p.screen;
  core::ProgramState& st = p.state;
  // Clearing row 7 blanks row 25 too, which removes the second save-status line.
  screens::clear_rows(s, kBannerBottom, kBannerBottom);
  s.set_text_window(kBannerTop, kBannerBottom);
  st.thinking_shown = core::Flag::off;
  s.set_colour(kBannerColour, kBlue);
  const std::string blanks(kScreenWidthLimit, ' ');
  for (int row = kBannerTop; row < kBannerBottom; ++row) s.print_at(row, 1, blanks);
  for (int r = 1; r <= 6; ++r) s.print_at(r + kBannerTop - 1, st.offset + 1, st.banner_rows[r]);
  for (int row = kBannerTop; row < kBannerBottom; ++row) s.print_at(row, 80, " ");
  s.reset_text_window();
}

}  // namespace banner
