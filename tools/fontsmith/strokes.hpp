// Horizontal strokes of a picture's rows: runs of at least two stroke cells
// that neither neighbouring row repeats (E's bars, H's bar, e's crossbar).
// Fitting a taller picture into fewer rows must keep them where it can.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace fontsmith {

struct Stroke {
  int row = 0;
  int left = 0, right = 0;  // columns, both inclusive
};

// What a cell is to a stroke. A line character (`_` `-` `=` `─` `═`) draws a
// thin line along its cell, so lines in rows one above the other stay
// apart; solid ink (a pixel, a block, a letter drawn with itself) in rows
// one above the other makes one thick stroke.
enum class StrokeCell { none, line, solid };

// True when every cell of columns left..right of the row is a stroke cell
// (solid ones only, with `solid`).
template <class R, class CellFn>
bool covers(const R& row, int left, int right, CellFn stroke_cell, bool solid = false) {
  if (left < 0 || right >= static_cast<int>(row.size())) return false;
  for (int x = left; x <= right; ++x) {
    const StrokeCell c = stroke_cell(row, static_cast<std::size_t>(x));
    if (c == StrokeCell::none || (solid && c != StrokeCell::solid)) return false;
  }
  return true;
}

// Whether columns left..right of row `at` are a stroke: covered there, and,
// when they are solid ink, in neither neighbouring row.
template <class R, class CellFn>
bool is_stroke_at(const std::vector<R>& rows, int at, int left, int right, CellFn stroke_cell) {
  auto solid_at = [&](int r) {
    return r >= 0 && r < static_cast<int>(rows.size()) &&
           covers(rows[static_cast<std::size_t>(r)], left, right, stroke_cell, true);
  };
  if (at < 0 || at >= static_cast<int>(rows.size()) ||
      !covers(rows[static_cast<std::size_t>(at)], left, right, stroke_cell))
    return false;
  return !solid_at(at) || (!solid_at(at - 1) && !solid_at(at + 1));
}

template <class R, class CellFn>
std::vector<Stroke> horizontal_strokes(const std::vector<R>& rows, CellFn stroke_cell) {
  std::vector<Stroke> strokes;
  auto cell = [&](const R& row, int x) {
    return stroke_cell(row, static_cast<std::size_t>(x)) != StrokeCell::none;
  };
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const R& row = rows[static_cast<std::size_t>(r)];
    for (int x = 0; x < static_cast<int>(row.size());) {
      if (!cell(row, x)) {
        ++x;
        continue;
      }
      int end = x;
      while (end + 1 < static_cast<int>(row.size()) && cell(row, end + 1)) ++end;
      if (end > x && is_stroke_at(rows, r, x, end, stroke_cell)) strokes.push_back({r, x, end});
      x = end + 1;
    }
  }
  return strokes;
}

// The strokes of `source` that `fitted` no longer holds: a stroke is kept
// where the fitted rows hold a stroke of the same columns (one for each), at
// the column shift between the two that keeps the most of them.
template <class R, class CellFn>
int lost_strokes(const std::vector<R>& source, const std::vector<R>& fitted, CellFn stroke_cell) {
  const std::vector<Stroke> strokes = horizontal_strokes(source, stroke_cell);
  if (strokes.empty()) return 0;
  const std::vector<Stroke> kept = horizontal_strokes(fitted, stroke_cell);
  std::size_t source_width = 0, fitted_width = 0;
  for (const R& r : source) source_width = std::max(source_width, r.size());
  for (const R& r : fitted) fitted_width = std::max(fitted_width, r.size());
  int best = static_cast<int>(strokes.size());
  for (int shift = -static_cast<int>(source_width); shift <= static_cast<int>(fitted_width); ++shift) {
    std::vector<bool> used(kept.size());
    int lost = 0;
    for (const Stroke& s : strokes) {
      bool found = false;
      for (std::size_t k = 0; k < kept.size() && !found; ++k)
        if (!used[k] && kept[k].left == s.left + shift && kept[k].right == s.right + shift)
          found = used[k] = true;
      lost += !found;
    }
    best = std::min(best, lost);
    if (best == 0) break;
  }
  return best;
}

// What dropping row `drop` costs: each stroke of the row itself counts as
// many as a whole row could hold, so that another row goes first where one
// can; each stroke of its neighbours that the drop brings together counts one.
template <class R, class CellFn>
int drop_cost(const std::vector<R>& rows, int drop, CellFn stroke_cell) {
  std::vector<R> without = rows;
  without.erase(without.begin() + drop);
  constexpr int kOwnStroke = 1000;
  int cost = 0;
  for (const Stroke& s : horizontal_strokes(rows, stroke_cell)) {
    int moved = s.row < drop ? s.row : s.row - 1;
    if (s.row == drop)
      cost += kOwnStroke;
    else if (!is_stroke_at(without, moved, s.left, s.right, stroke_cell))
      ++cost;
  }
  return cost;
}

// Stroke cells of text art: the line characters that draw horizontals, and
// the solid inks (letters, digits, #, blocks) of fonts drawn with them.
StrokeCell art_stroke_char(char32_t c);
inline StrokeCell art_stroke_cell(const std::u32string& row, std::size_t x) {
  return art_stroke_char(row[x]);
}

}  // namespace fontsmith
