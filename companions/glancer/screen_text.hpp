// Small drawing helpers the two font viewers share: a colour pair, a text cut
// at the screen's right edge, a text centred on its row.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/cp437.hpp"
#include "core/text_screen.hpp"

namespace glancer {

struct Colour {
  int fg, bg;
};

inline void colour(core::TextScreen& screen, Colour c) {
  screen.set_colour(c.fg, c.bg);
}

// A text cut so that it ends at column 80 at the latest.
inline void put(core::TextScreen& screen, int row, int column, std::string_view cp437_text) {
  if (column < 1 || column > core::kColumns) return;
  screen.print_at(row, column, cp437_text.substr(0, static_cast<std::size_t>(core::kColumns + 1 - column)));
}

inline void centred(core::TextScreen& screen, int row, std::string_view utf8) {
  const std::string text = core::cp437(utf8);
  put(screen, row, std::max(1, (core::kColumns - static_cast<int>(text.size())) / 2 + 1), text);
}

}  // namespace glancer
