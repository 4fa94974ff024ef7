// The drawing helpers every screen shares: repeated texts and the page frame.
#include "screens/drawing.hpp"

namespace screens {

std::string repeat(std::string_view utf8, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += utf8;
  return out;
}

void draw_double_frame(core::TextScreen& s, int bottom) {
  constexpr int kInside = 76;
  const std::string bar = core::cp437(repeat("═", kInside));
  s.print_at(1, 3, bar);
  put(s, 1, 1, " ╔");
  put(s, 1, 79, "╗");
  const std::string side = core::cp437(" ║") + std::string(kInside, ' ') + core::cp437("║");
  for (int row = 2; row < bottom; ++row) s.print_at(row, 1, side);
  s.print_at(bottom, 3, bar);
  put(s, bottom, 1, " ╚");
  put(s, bottom, 79, "╝");
}

}  // namespace screens
