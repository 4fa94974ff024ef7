// Character rewrites for text art. Quadrant blocks have no CP437 code, but
// two half-block columns draw each of them exactly, so with quadrants on
// every source column becomes two.
#include "art_chars.hpp"

#include <array>
#include <utility>

namespace fontsmith {
namespace {

struct HeavyLine {
  char32_t heavy, single, twin;
};
constexpr std::array<HeavyLine, 15> kHeavyLines = {{
    {U'━', U'─', U'═'},
    {U'┃', U'│', U'║'},
    {U'┏', U'┌', U'╔'},
    {U'┓', U'┐', U'╗'},
    {U'┗', U'└', U'╚'},
    {U'┛', U'┘', U'╝'},
    {U'┣', U'├', U'╠'},
    {U'┫', U'┤', U'╣'},
    {U'┳', U'┬', U'╦'},
    {U'┻', U'┴', U'╩'},
    {U'╋', U'┼', U'╬'},
    {U'╸', U'─', U'═'},
    {U'╺', U'─', U'═'},
    {U'╹', U'│', U'║'},
    {U'╻', U'│', U'║'},
}};

// Which quarters of the cell a block character fills: upper left, upper right, lower left, lower right.
struct Quarters {
  char32_t ch;
  bool ul, ur, ll, lr;
};
constexpr std::array<Quarters, 17> kQuarters = {{
    {U' ', 0, 0, 0, 0},
    {U'▘', 1, 0, 0, 0},
    {U'▝', 0, 1, 0, 0},
    {U'▖', 0, 0, 1, 0},
    {U'▗', 0, 0, 0, 1},
    {U'▀', 1, 1, 0, 0},
    {U'▄', 0, 0, 1, 1},
    {U'▌', 1, 0, 1, 0},
    {U'▐', 0, 1, 0, 1},
    {U'▚', 1, 0, 0, 1},
    {U'▞', 0, 1, 1, 0},
    {U'▙', 1, 0, 1, 1},
    {U'▛', 1, 1, 1, 0},
    {U'▜', 1, 1, 0, 1},
    {U'▟', 0, 1, 1, 1},
    {U'█', 1, 1, 1, 1},
    {U'▃', 0, 0, 1, 1},
}};

char32_t half_column(bool up, bool down) {
  return up && down ? U'█' : up ? U'▀' : down ? U'▄' : U' ';
}

}  // namespace

Row rewrite_art_row(const Row& row, const ConvertOptions& options) {
  Row out;
  for (char32_t c : row) {
    if (c == U'"') c = U'\'';
    if (c == U'\t' || c == U'\u00A0') c = U' ';
    if (options.lines != HeavyLines::keep)
      for (const HeavyLine& h : kHeavyLines)
        if (c == h.heavy) c = options.lines == HeavyLines::single ? h.single : h.twin;
    if (!options.quadrants) {
      out += c;
      continue;
    }
    const Quarters* q = nullptr;
    for (const Quarters& e : kQuarters)
      if (e.ch == c) q = &e;
    if (q) {
      out += half_column(q->ul, q->ll);
      out += half_column(q->ur, q->lr);
    } else {
      out += c;
      out += c;
    }
  }
  return out;
}

}  // namespace fontsmith
