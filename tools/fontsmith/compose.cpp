// Composing accented letters: the mark goes into the blank row above the
// letter's ink (below, for the cedilla); a letter without that room gives up
// the row that repeats its neighbour most closely.
#include "compose.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace fontsmith {
namespace {

struct Accented {
  char32_t ch, base;
  Mark mark;
};
constexpr std::array<Accented, 25> kAccented = {{
    {U'Ç', U'C', Mark::cedilla},    {U'ü', U'u', Mark::diaeresis}, {U'é', U'e', Mark::acute},
    {U'â', U'a', Mark::circumflex}, {U'ä', U'a', Mark::diaeresis}, {U'à', U'a', Mark::grave},
    {U'å', U'a', Mark::ring},       {U'ç', U'c', Mark::cedilla},   {U'ê', U'e', Mark::circumflex},
    {U'ë', U'e', Mark::diaeresis},  {U'è', U'e', Mark::grave},     {U'ï', U'i', Mark::diaeresis},
    {U'î', U'i', Mark::circumflex}, {U'ì', U'i', Mark::grave},     {U'Ä', U'A', Mark::diaeresis},
    {U'Å', U'A', Mark::ring},       {U'É', U'E', Mark::acute},     {U'ô', U'o', Mark::circumflex},
    {U'ö', U'o', Mark::diaeresis},  {U'ò', U'o', Mark::grave},     {U'û', U'u', Mark::circumflex},
    {U'ù', U'u', Mark::grave},      {U'ÿ', U'y', Mark::diaeresis}, {U'Ö', U'O', Mark::diaeresis},
    {U'Ü', U'U', Mark::diaeresis},
}};

// The mark's text in each manner; full-block marks are pixel patterns (X ink).
Row mark_text(Mark mark, const MarkStyle& style) {
  using Kind = MarkStyle::Kind;
  if (style.kind == Kind::full) {
    Row pattern;
    switch (mark) {
      case Mark::grave:
        pattern = U"X ";
        break;
      case Mark::acute:
        pattern = U" X";
        break;
      case Mark::circumflex:
      case Mark::diaeresis:
        pattern = U"X X";
        break;
      case Mark::ring:
      case Mark::cedilla:
        pattern = U"X";
        break;
    }
    Row text;
    for (char32_t c : pattern)
      text.append(static_cast<std::size_t>(style.columns), c == U'X' ? style.ink : U' ');
    return text;
  }
  if (style.kind == Kind::half && style.columns > 1) {
    Row text;
    for (char32_t c : mark_text(mark, MarkStyle{Kind::half, style.ink, 1}))
      text.append(static_cast<std::size_t>(style.columns), c);
    return text;
  }
  bool half = style.kind == Kind::half;
  switch (mark) {
    case Mark::grave:
      return half ? U"▀▄" : U"\\";
    case Mark::acute:
      return half ? U"▄▀" : U"/";
    case Mark::circumflex:
      return half ? U"▄▀▄" : U"/\\";
    case Mark::diaeresis:
      return half ? U"▀ ▀" : U". .";
    case Mark::ring:
      return half ? U"▄▀▄" : U"o";
    case Mark::cedilla:
      return half ? U"▀▄" : U",";
  }
  return U"";
}

// Writes the mark into a row, centred over the ink columns, keeping the row's
// ink; a mark of wide pixels starts on a pixel's first column.
Row marked_row(Row row, const Row& mark, int ink_left, int ink_right, int grid) {
  int ink_width = ink_right - ink_left + 1;
  Row text = mark;
  // Dots of a diaeresis stand over the letter's two sides on a wide letter.
  std::size_t dot = mark.find(U' ');
  if (dot != Row::npos && mark.size() == 2 * dot + 1 && ink_width > 5) {
    Row edge = mark.substr(0, dot);
    int span = std::max(ink_width - 2 * (ink_width / 4), static_cast<int>(mark.size()));
    text = Row(static_cast<std::size_t>(span), U' ');
    text.replace(0, dot, edge);
    text.replace(text.size() - dot, dot, edge);
  }
  int start = ink_left + (ink_width - static_cast<int>(text.size())) / 2;
  if (start < 0) start = 0;
  start -= start % grid;
  if (row.size() < static_cast<std::size_t>(start) + text.size())
    row.resize(static_cast<std::size_t>(start) + text.size(), U' ');
  for (std::size_t i = 0; i < text.size(); ++i)
    if (row[static_cast<std::size_t>(start) + i] == U' ') row[static_cast<std::size_t>(start) + i] = text[i];
  return row;
}

// The ink row that differs least from the row above it (an exact repeat
// first), so that dropping it changes the letter's look the least; the last
// ink row goes only as an exact repeat, so the letter keeps its foot.
int most_repeated_row(const std::vector<Row>& rows, int top, int bottom) {
  int best = bottom, best_diff = -1;
  for (int i = top + 1; i <= bottom; ++i) {
    if (i == bottom && i - 1 > top &&
        rows[static_cast<std::size_t>(i)] != rows[static_cast<std::size_t>(i - 1)])
      continue;
    const Row& a = rows[static_cast<std::size_t>(i - 1)];
    const Row& b = rows[static_cast<std::size_t>(i)];
    int diff = 0;
    for (std::size_t x = 0; x < std::max(a.size(), b.size()); ++x)
      diff += (x < a.size() ? a[x] : U' ') != (x < b.size() ? b[x] : U' ');
    if (best_diff < 0 || diff < best_diff) {
      best = i;
      best_diff = diff;
    }
  }
  return best;
}

}  // namespace

std::optional<Decomposition> decompose(char32_t ch) {
  for (const Accented& a : kAccented)
    if (a.ch == ch) return Decomposition{a.base, a.mark};
  return std::nullopt;
}

Picture compose(const Picture& base, Mark mark, const MarkStyle& style) {
  Picture p = base;
  square(p);
  if (!p.has_ink()) return p;
  int width = p.width();
  int left = leading_blank(p), right = width - 1 - trailing_blank(p);
  int top = 0, bottom = kRows - 1;
  while (!row_has_ink(p.rows[static_cast<std::size_t>(top)])) ++top;
  while (!row_has_ink(p.rows[static_cast<std::size_t>(bottom)])) --bottom;
  Row text = mark_text(mark, style);
  const int grid = std::max(1, style.columns);
  // Pixel dots of a diaeresis stand over both sides of a letter four pixels wide or more.
  if (style.kind == MarkStyle::Kind::full && mark == Mark::diaeresis && (right - left + 1) / grid >= 4) {
    text = Row(static_cast<std::size_t>((right - left + 1) / grid * grid), U' ');
    for (int i = 0; i < grid; ++i) {
      text[static_cast<std::size_t>(i)] = style.ink;
      text[text.size() - 1 - static_cast<std::size_t>(i)] = style.ink;
    }
  }
  const Row blank(static_cast<std::size_t>(width), U' ');

  std::vector<Row> rows(p.rows.begin(), p.rows.end());
  if (mark == Mark::cedilla) {
    if (bottom + 1 >= kRows) {
      // No row below: the letter gives up its most repeated row and rises by one.
      rows.erase(rows.begin() + most_repeated_row(rows, top, bottom));
      rows.push_back(blank);
      bottom -= 1;
    }
    const int below = bottom + 1;
    rows[static_cast<std::size_t>(below)] =
        marked_row(rows[static_cast<std::size_t>(below)], text, left, right, grid);
  } else {
    if (top == 0) {
      // No row above: the letter gives up its most repeated row, keeping its baseline.
      rows.erase(rows.begin() + most_repeated_row(rows, top, bottom));
      rows.insert(rows.begin(), blank);
      top = 1;
    }
    rows[static_cast<std::size_t>(top - 1)] =
        marked_row(rows[static_cast<std::size_t>(top - 1)], text, left, right, grid);
  }
  Picture out;
  for (int i = 0; i < kRows; ++i) out.rows[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i)];
  square(out);
  return out;
}

Picture ligature(const Picture& first, const Picture& second) {
  Picture a = first, b = second;
  cut_columns(a, 0, trailing_blank(a));
  cut_columns(b, leading_blank(b), 0);
  return beside(a, b);
}

}  // namespace fontsmith
