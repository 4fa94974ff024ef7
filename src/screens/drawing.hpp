// The drawing helpers every screen shares: a text with its place and colours,
// so that each screen keeps its layout in one table at the top of its file;
// UTF-8 texts written in code page 437, and the double-line page frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/colours.hpp"
#include "core/cp437.hpp"
#include "core/text_screen.hpp"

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

// Writes a UTF-8 text at its place in code page 437, without ending the line.
inline void put(core::TextScreen& s, int row, int column, std::string_view utf8) {
  s.print_at(row, column, core::cp437(utf8));
}

// Sets the text's colours, then writes it at its place.
inline void put(core::TextScreen& s, const ScreenText& t) {
  set_colours(s, t.fg, t.bg);
  put(s, t.row, t.column, t.text);
}

template <typename Table>
void put_all(core::TextScreen& s, const Table& table) {
  for (const ScreenText& t : table) put(s, t);
}

// A UTF-8 text n times over.
std::string repeat(std::string_view utf8, int n);

// The double-line frame over the whole width, from row 1 down to `bottom`, in
// the colours set: a blank column left of it, the inside blanked.
void draw_double_frame(core::TextScreen& s, int bottom);

}  // namespace screens
