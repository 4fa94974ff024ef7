// A character's picture while fontsmith builds it: six rows of Unicode text,
// and the operations on its columns and rows (spacing, joining, fitting a
// taller picture into six rows).
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "strokes.hpp"

namespace fontsmith {

inline constexpr int kRows = 6;
using Row = std::u32string;

struct Picture {
  std::array<Row, kRows> rows{};

  int width() const;
  bool has_ink() const;
  bool operator==(const Picture&) const = default;
};

// A FIGfont twin keeps its source's hardblanks: blank cells that fitting
// letters treats as ink.
inline constexpr char32_t kHardblank = 0xFFFF;

inline bool is_ink(char32_t c) {
  return c != U' ' && c != kHardblank;
}
inline bool row_has_ink(const Row& r) {
  return std::any_of(r.begin(), r.end(), is_ink);
}

// A picture that is only the character itself in one cell: what a source
// draws for a character it lacks, so it counts as missing.
bool is_self_picture(const Picture& p, char32_t ch);

// Pads every row with blanks on the right to the widest row.
void square(Picture& p);
// Blank columns (blank in every row) at the left and at the right end.
int leading_blank(const Picture& p);
int trailing_blank(const Picture& p);
// Removes `left` columns at the start and `right` at the end of every row.
void cut_columns(Picture& p, int left, int right);
// Appends blank columns so that at least `spacing` blank columns end the picture.
void ensure_spacing(Picture& p, int spacing);
// The two pictures side by side.
Picture beside(const Picture& a, const Picture& b);

// Cells in which two rows differ; a shorter row counts as padded with the
// blank row's cells.
template <class R>
int row_difference(const R& a, const R& b, const R& blank) {
  using Cell = typename R::value_type;
  const Cell pad = blank.empty() ? Cell{} : blank[0];
  int diff = 0;
  for (std::size_t x = 0; x < std::max(a.size(), b.size()); ++x)
    diff += (x < a.size() ? a[x] : pad) != (x < b.size() ? b[x] : pad);
  return diff;
}

// Picks `size` rows out of `rows` starting at `start` (rows outside are
// blank), first bringing ink that lies outside that window into it: rows
// equal to their neighbour are dropped from the ink (from the longest run of
// equal rows, nearest its middle, first); ink still taller than the window
// gives up inner rows, never its first or last ink row: one whose loss costs
// no horizontal stroke (see strokes.hpp) where there is one, else the one
// costing fewest, and among those the row most like a neighbour (fewest
// differing cells), nearest the middle; then the ink is shifted in, so only
// blank rows are cut.
template <class R, class InkFn, class CellFn>
std::vector<R> fit_window(std::vector<R> rows, int start, int size, const R& blank, InkFn ink,
                          CellFn stroke_cell) {
  auto ink_span = [&](int& top, int& bottom) {
    top = -1;
    bottom = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
      if (ink(rows[static_cast<std::size_t>(i)])) {
        if (top < 0) top = i;
        bottom = i;
      }
    return top >= 0;
  };
  auto at = [&](int i) -> const R& { return rows[static_cast<std::size_t>(i)]; };
  int top = 0, bottom = 0;
  if (ink_span(top, bottom)) {
    auto drop = [&](int pick) {
      rows.erase(rows.begin() + pick);
      // Ink above the window comes down; ink below it comes up.
      if (top < start) {
        rows.insert(rows.begin(), blank);
      } else {
        rows.push_back(blank);
      }
      ink_span(top, bottom);
    };
    while (top < start || bottom >= start + size) {
      // A repeat from the longest run of equal rows goes first, nearest the middle.
      int middle = (top + bottom) / 2, pick = -1, pick_run = 0;
      for (int i = top; i < bottom;) {
        int end = i;
        while (end < bottom && at(end) == at(end + 1)) ++end;
        int run = end - i + 1;
        if (run > 1) {
          int nearest = std::clamp(middle, i, end - 1);
          if (run > pick_run || (run == pick_run && std::abs(nearest - middle) < std::abs(pick - middle))) {
            pick = nearest;
            pick_run = run;
          }
        }
        i = end + 1;
      }
      if (pick < 0) break;
      drop(pick);
    }
    while (bottom - top + 1 > size) {
      int middle = (top + bottom) / 2, pick = -1, best_cost = 0, best = 0;
      for (int i = top + 1; i < bottom; ++i) {
        int cost = drop_cost(rows, i, stroke_cell);
        int diff = std::min(row_difference(at(i), at(i - 1), blank), row_difference(at(i), at(i + 1), blank));
        bool better = pick < 0 || cost < best_cost ||
                      (cost == best_cost &&
                       (diff < best || (diff == best && std::abs(i - middle) < std::abs(pick - middle))));
        if (better) {
          pick = i;
          best_cost = cost;
          best = diff;
        }
      }
      if (pick < 0) break;
      drop(pick);
    }
    if (top < start)
      start = top;
    else if (bottom >= start + size)
      start = bottom - size + 1;
  }
  std::vector<R> out;
  for (int i = start; i < start + size; ++i)
    out.push_back(i >= 0 && i < static_cast<int>(rows.size()) ? at(i) : blank);
  return out;
}

// Runs of equal rows from the first ink row to the last. Fitting that drops
// only repeats keeps their number; one fewer is a row of the source's own
// that the picture lost.
template <class R, class InkFn>
int ink_row_runs(const std::vector<R>& rows, InkFn ink) {
  int top = -1, bottom = -1;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    if (ink(rows[static_cast<std::size_t>(i)])) {
      if (top < 0) top = i;
      bottom = i;
    }
  int runs = 0;
  for (int i = top; top >= 0 && i <= bottom; ++i)
    runs += i == top || rows[static_cast<std::size_t>(i)] != rows[static_cast<std::size_t>(i - 1)];
  return runs;
}

// The same for rows that hold no strokes to keep.
template <class R, class InkFn>
std::vector<R> fit_window(std::vector<R> rows, int start, int size, const R& blank, InkFn ink) {
  return fit_window(std::move(rows), start, size, blank, ink,
                    [](const R&, std::size_t) { return StrokeCell::none; });
}

}  // namespace fontsmith
