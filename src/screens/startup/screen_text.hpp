// A text of a start-up screen with its place and colours, so that each screen
// keeps its layout in one table at the top of its file.
#pragma once

#include <optional>
#include <string_view>

#include "core/cp437.hpp"
#include "program/program.hpp"

namespace screens {

inline constexpr int kKeep = -1;  // a colour left as it is

struct ScreenText {
  int row;
  int column;
  int fg;                 // 0..31, or kKeep
  int bg;                 // 0..15, or kKeep
  std::string_view text;  // UTF-8, shown in code page 437
};

inline void set_colours(core::TextScreen& s, int fg, int bg) {
  const auto pick = [](int c) { return c == kKeep ? std::nullopt : std::optional<int>(c); };
  if (fg != kKeep || bg != kKeep) s.set_colour(pick(fg), pick(bg));
}

// Sets the text's colours, then writes it at its place without ending the line.
inline void put(core::TextScreen& s, const ScreenText& t) {
  set_colours(s, t.fg, t.bg);
  s.print_at(t.row, t.column, core::cp437(t.text));
}

template <typename Table>
void put_all(core::TextScreen& s, const Table& table) {
  for (const ScreenText& t : table) put(s, t);
}

}  // namespace screens
