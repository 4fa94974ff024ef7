// The hidden credits box that W, H, O bring up over the banner area: a frame
// of suns in light red on magenta with the makers' names inside.
#include <array>
#include <string>
#include <string_view>

#include "core/cp437.hpp"
#include "screens/drawing.hpp"
#include "screens/work/command_loop.hpp"
#include "screens/work/layout.hpp"

namespace screens {
namespace {

using namespace core::colours;

constexpr int kBoxColumn = 12;
constexpr int kBoxTop = 2, kBoxBottom = 7;
constexpr int kSuns = 29;
constexpr int kInside = 55;
constexpr int kFrameFg = kLightRed, kTextFg = kWhite;

// Each must end by column 68.
constexpr std::array<ScreenText, 2> kCredits = {{
    {4, 31, kTextFg, kKeep, "BANNERLY - BIG LETTER BANNERS"},
    {5, 19, kTextFg, kKeep, "BY THE BANNERLY TEAM, WITH FREELY LICENSED FONTS"},
}};

}  // namespace

Step credits_box(Program& p) {
  core::TextScreen& s = p.screen;
  s.set_colour(kFrameFg, kMagenta);
  const std::string suns = core::cp437(repeat(" ☼", kSuns) + " ");
  const std::string sides = core::cp437(" ☼" + std::string(kInside, ' ') + "☼ ");
  s.print_at(kBoxTop, kBoxColumn, suns);
  for (int row = kBoxTop + 1; row < kBoxBottom; ++row) s.print_at(row, kBoxColumn, sides);
  s.print_at(kBoxBottom, kBoxColumn, suns);
  put_all(s, kCredits);
  p.keyboard.next_key();
  s.set_colour(kLightCyan, kBlue);
  clear_rows(s, 2, 7);
  return Step{redisplay_banner};
}

}  // namespace screens
