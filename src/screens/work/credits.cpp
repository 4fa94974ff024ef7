// The hidden credits box that W, H, O bring up over the banner area: a frame
// of suns in light red on magenta with the makers' names inside.
#include <string>
#include <string_view>

#include "core/cp437.hpp"
#include "screens/work/command_loop.hpp"
#include "screens/work/layout.hpp"

namespace screens {
namespace {

constexpr int kBoxColumn = 12;
constexpr int kBoxTop = 2, kBoxBottom = 7;
constexpr int kSuns = 29;
constexpr int kInside = 55;
constexpr int kFrameFg = 12, kTextFg = 15, kMagenta = 5;

struct CreditLine {
  int row;
  int column;
  std::string_view text;  // must end by column 68
};
constexpr CreditLine kCredits[] = {
    {4, 31, "BANNERLY - BIG LETTER BANNERS"},
    {5, 19, "BY THE BANNERLY TEAM, WITH FREELY LICENSED FONTS"},
};

std::string sun_row() {
  std::string row;
  for (int i = 0; i < kSuns; ++i) row += " ☼";
  return row + " ";
}

}  // namespace

program::Step credits_box(program::Program& p) {
  core::TextScreen& s = p.screen;
  s.set_colour(kFrameFg, kMagenta);
  const std::string suns = core::cp437(sun_row());
  const std::string sides = core::cp437(" ☼" + std::string(kInside, ' ') + "☼ ");
  s.print_at(kBoxTop, kBoxColumn, suns);
  for (int row = kBoxTop + 1; row < kBoxBottom; ++row) s.print_at(row, kBoxColumn, sides);
  s.print_at(kBoxBottom, kBoxColumn, suns);
  s.set_colour(kTextFg);
  for (const CreditLine& line : kCredits) s.print_at(line.row, line.column, core::cp437(line.text));
  p.keyboard.next_key();
  s.set_colour(11, 1);
  clear_rows(s, 2, 7);
  return program::Step{redisplay_banner};
}

}  // namespace screens
