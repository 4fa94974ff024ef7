// Composing accented letters: the mark goes into the blank row above the
// letter's ink (below, for the cedilla), so that mark and letter never share
// a cell; a letter without that room gives up a row, one that holds no
// horizontal stroke where it can.
#include "compose.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "strokes.hpp"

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

// A cell of a horizontal stroke in the font's manner: its ink for full
// blocks, any block for half blocks, the stroke characters of text art.
StrokeCell stroke_cell(const Row& row, std::size_t x, const MarkStyle& style) {
  const char32_t c = row[x];
  switch (style.kind) {
    case MarkStyle::Kind::full:
      return c == style.ink ? StrokeCell::solid : StrokeCell::none;
    case MarkStyle::Kind::half:
      return c == U'█' || c == U'▀' || c == U'▄' ? StrokeCell::solid : StrokeCell::none;
    case MarkStyle::Kind::line:
      break;
  }
  return art_stroke_char(c);
}

// The rows as their strokes are counted: a pixel of full blocks that spans
// several columns counts once.
std::vector<Row> stroke_view(const std::vector<Row>& rows, const MarkStyle& style) {
  if (style.kind != MarkStyle::Kind::full || style.columns <= 1) return rows;
  std::vector<Row> pixels;
  for (const Row& r : rows) {
    Row p;
    for (std::size_t x = 0; x < r.size(); x += static_cast<std::size_t>(style.columns)) p += r[x];
    pixels.push_back(std::move(p));
  }
  return pixels;
}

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

// The ink row whose loss costs the fewest horizontal strokes, and among
// those the one that differs least from the row above it (an exact repeat
// first), so that dropping it changes the letter's look the least; the last
// ink row goes only as an exact repeat, so the letter keeps its foot.
int row_to_lose(const std::vector<Row>& rows, int top, int bottom, const MarkStyle& style) {
  const std::vector<Row> pixels = stroke_view(rows, style);
  int best = bottom, best_cost = -1, best_diff = -1;
  for (int i = top + 1; i <= bottom; ++i) {
    if (i == bottom && i - 1 > top &&
        rows[static_cast<std::size_t>(i)] != rows[static_cast<std::size_t>(i - 1)])
      continue;
    const Row& a = rows[static_cast<std::size_t>(i - 1)];
    const Row& b = rows[static_cast<std::size_t>(i)];
    int diff = 0;
    for (std::size_t x = 0; x < std::max(a.size(), b.size()); ++x)
      diff += (x < a.size() ? a[x] : U' ') != (x < b.size() ? b[x] : U' ');
    int cost =
        drop_cost(pixels, i, [&style](const Row& r, std::size_t x) { return stroke_cell(r, x, style); });
    if (best_cost < 0 || cost < best_cost || (cost == best_cost && diff < best_diff)) {
      best = i;
      best_cost = cost;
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
  // Blocks of a mark that would stand right on the letter's blocks merge
  // with them (the dots of Ü lengthen the arms of U): a blank row parts
  // them where the room is there, or a repeated row of the letter can give it.
  auto rows_apart = [&](const Row& letter_row, int room) {
    if (style.kind != MarkStyle::Kind::full) return 1;
    const Row alone = marked_row(blank, text, left, right, grid);
    bool touching = false;
    for (std::size_t x = 0; x < alone.size() && x < letter_row.size(); ++x)
      touching = touching || (is_ink(alone[x]) && letter_row[x] == style.ink);
    int repeats = 0;
    for (int i = top + 1; i <= bottom; ++i)
      repeats += rows[static_cast<std::size_t>(i)] == rows[static_cast<std::size_t>(i - 1)];
    return touching && (room >= 2 || repeats >= 2 - room) ? 2 : 1;
  };
  if (mark == Mark::cedilla) {
    const int need = rows_apart(rows[static_cast<std::size_t>(bottom)], kRows - 1 - bottom);
    // No room below: the letter gives up rows and rises.
    while (bottom + need >= kRows && bottom > top) {
      rows.erase(rows.begin() + row_to_lose(rows, top, bottom, style));
      rows.push_back(blank);
      bottom -= 1;
    }
    const int below = std::min(bottom + need, kRows - 1);
    rows[static_cast<std::size_t>(below)] =
        marked_row(rows[static_cast<std::size_t>(below)], text, left, right, grid);
  } else {
    const int need = rows_apart(rows[static_cast<std::size_t>(top)], top);
    // No room above: the letter gives up rows, keeping its baseline.
    while (top < need && bottom > top) {
      rows.erase(rows.begin() + row_to_lose(rows, top, bottom, style));
      rows.insert(rows.begin(), blank);
      top += 1;
    }
    const int above = std::max(top - need, 0);
    rows[static_cast<std::size_t>(above)] =
        marked_row(rows[static_cast<std::size_t>(above)], text, left, right, grid);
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
