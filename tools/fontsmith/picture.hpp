// A character's picture while fontsmith builds it: six rows of Unicode text,
// and the operations on its columns and rows (spacing, joining, fitting a
// taller picture into six rows).
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace fontsmith {

inline constexpr int kRows = 6;
using Row = std::u32string;

struct Picture {
  std::array<Row, kRows> rows{};

  int width() const;
  bool has_ink() const;
  bool operator==(const Picture&) const = default;
};

inline bool is_ink(char32_t c) {
  return c != U' ';
}
inline bool row_has_ink(const Row& r) {
  return std::any_of(r.begin(), r.end(), is_ink);
}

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

// Picks `size` rows out of `rows` starting at `start` (rows outside are
// blank), first bringing ink that lies outside that window into it: rows
// equal to their neighbour are dropped from the ink (nearest its middle first),
// then the ink is shifted in, and only ink taller than the window is cut at
// the bottom.
template <class R, class InkFn>
std::vector<R> fit_window(std::vector<R> rows, int start, int size, const R& blank, InkFn ink) {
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
  int top = 0, bottom = 0;
  if (ink_span(top, bottom)) {
    while (top < start || bottom >= start + size) {
      int middle = (top + bottom) / 2, pick = -1;
      for (int d = 0; d <= bottom - top && pick < 0; ++d)
        for (int i : {middle - d, middle + d})
          if (pick < 0 && i >= top && i < bottom &&
              rows[static_cast<std::size_t>(i)] == rows[static_cast<std::size_t>(i) + 1])
            pick = i;
      if (pick < 0) break;
      rows.erase(rows.begin() + pick);
      // Ink above the window comes down; ink below it comes up.
      if (top < start) {
        rows.insert(rows.begin(), blank);
      } else {
        rows.push_back(blank);
      }
      ink_span(top, bottom);
    }
    bool fits = bottom - top + 1 <= size;
    if (top < start)
      start = top;
    else if (bottom >= start + size)
      start = fits ? bottom - size + 1 : top;
  }
  std::vector<R> out;
  for (int i = start; i < start + size; ++i)
    out.push_back(i >= 0 && i < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(i)] : blank);
  return out;
}

}  // namespace fontsmith
