// Composing accented letters: the mark goes into the blank row above the
// letter's ink (below, for the cedilla), so that mark and letter never share
// a cell; a letter without that room gives up a row, one that holds no
// horizontal stroke where it can.
#include "compose.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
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
// The letters of ISO 8859-1, -2, -9 and -15 beyond code page 437's, and the
// accented ones of ISO 8859-5 and -7.
constexpr std::array<Accented, 121> kFurther = {{
    {U'À', U'A', Mark::grave},        {U'Á', U'A', Mark::acute},     {U'Â', U'A', Mark::circumflex},
    {U'Ã', U'A', Mark::tilde},        {U'È', U'E', Mark::grave},     {U'Ê', U'E', Mark::circumflex},
    {U'Ë', U'E', Mark::diaeresis},    {U'Ì', U'I', Mark::grave},     {U'Í', U'I', Mark::acute},
    {U'Î', U'I', Mark::circumflex},   {U'Ï', U'I', Mark::diaeresis}, {U'Ñ', U'N', Mark::tilde},
    {U'Ò', U'O', Mark::grave},        {U'Ó', U'O', Mark::acute},     {U'Ô', U'O', Mark::circumflex},
    {U'Õ', U'O', Mark::tilde},        {U'Ù', U'U', Mark::grave},     {U'Ú', U'U', Mark::acute},
    {U'Û', U'U', Mark::circumflex},   {U'Ý', U'Y', Mark::acute},     {U'á', U'a', Mark::acute},
    {U'ã', U'a', Mark::tilde},        {U'í', U'i', Mark::acute},     {U'ñ', U'n', Mark::tilde},
    {U'ó', U'o', Mark::acute},        {U'õ', U'o', Mark::tilde},     {U'ú', U'u', Mark::acute},
    {U'ý', U'y', Mark::acute},        {U'Ă', U'A', Mark::breve},     {U'ă', U'a', Mark::breve},
    {U'Ą', U'A', Mark::ogonek},       {U'ą', U'a', Mark::ogonek},    {U'Ć', U'C', Mark::acute},
    {U'ć', U'c', Mark::acute},        {U'Č', U'C', Mark::caron},     {U'č', U'c', Mark::caron},
    {U'Ď', U'D', Mark::caron},        {U'ď', U'd', Mark::caron},     {U'Ę', U'E', Mark::ogonek},
    {U'ę', U'e', Mark::ogonek},       {U'Ě', U'E', Mark::caron},     {U'ě', U'e', Mark::caron},
    {U'Ğ', U'G', Mark::breve},        {U'ğ', U'g', Mark::breve},     {U'İ', U'I', Mark::dot},
    {U'Ĺ', U'L', Mark::acute},        {U'ĺ', U'l', Mark::acute},     {U'Ľ', U'L', Mark::caron},
    {U'ľ', U'l', Mark::caron},        {U'Ń', U'N', Mark::acute},     {U'ń', U'n', Mark::acute},
    {U'Ň', U'N', Mark::caron},        {U'ň', U'n', Mark::caron},     {U'Ő', U'O', Mark::double_acute},
    {U'ő', U'o', Mark::double_acute}, {U'Ŕ', U'R', Mark::acute},     {U'ŕ', U'r', Mark::acute},
    {U'Ř', U'R', Mark::caron},        {U'ř', U'r', Mark::caron},     {U'Ś', U'S', Mark::acute},
    {U'ś', U's', Mark::acute},        {U'Ş', U'S', Mark::cedilla},   {U'ş', U's', Mark::cedilla},
    {U'Š', U'S', Mark::caron},        {U'š', U's', Mark::caron},     {U'Ţ', U'T', Mark::cedilla},
    {U'ţ', U't', Mark::cedilla},      {U'Ť', U'T', Mark::caron},     {U'ť', U't', Mark::caron},
    {U'Ů', U'U', Mark::ring},         {U'ů', U'u', Mark::ring},      {U'Ű', U'U', Mark::double_acute},
    {U'ű', U'u', Mark::double_acute}, {U'Ÿ', U'Y', Mark::diaeresis}, {U'Ź', U'Z', Mark::acute},
    {U'ź', U'z', Mark::acute},        {U'Ż', U'Z', Mark::dot},       {U'ż', U'z', Mark::dot},
    {U'Ž', U'Z', Mark::caron},        {U'ž', U'z', Mark::caron},     {U'Ø', U'O', Mark::slash},
    {U'ø', U'o', Mark::slash},        {U'Ł', U'L', Mark::stroke},    {U'ł', U'l', Mark::stroke},
    {U'Đ', U'D', Mark::stroke},       {U'đ', U'd', Mark::stroke},    {U'Ð', U'D', Mark::stroke},
    {U'ð', U'd', Mark::stroke},       {U'€', U'C', Mark::stroke},    {U'Ё', U'Е', Mark::diaeresis},
    {U'Ѓ', U'Г', Mark::acute},        {U'Ї', U'І', Mark::diaeresis}, {U'Ќ', U'К', Mark::acute},
    {U'Ў', U'У', Mark::breve},        {U'Й', U'И', Mark::breve},     {U'ё', U'е', Mark::diaeresis},
    {U'ѓ', U'г', Mark::acute},        {U'ї', U'і', Mark::diaeresis}, {U'ќ', U'к', Mark::acute},
    {U'ў', U'у', Mark::breve},        {U'й', U'и', Mark::breve},     {U'Ά', U'Α', Mark::acute},
    {U'Έ', U'Ε', Mark::acute},        {U'Ή', U'Η', Mark::acute},     {U'Ί', U'Ι', Mark::acute},
    {U'Ό', U'Ο', Mark::acute},        {U'Ύ', U'Υ', Mark::acute},     {U'Ώ', U'Ω', Mark::acute},
    {U'Ϊ', U'Ι', Mark::diaeresis},    {U'Ϋ', U'Υ', Mark::diaeresis}, {U'ά', U'α', Mark::acute},
    {U'έ', U'ε', Mark::acute},        {U'ή', U'η', Mark::acute},     {U'ί', U'ι', Mark::acute},
    {U'ό', U'ο', Mark::acute},        {U'ύ', U'υ', Mark::acute},     {U'ώ', U'ω', Mark::acute},
    {U'ϊ', U'ι', Mark::diaeresis},    {U'ϋ', U'υ', Mark::diaeresis}, {U'ΐ', U'ι', Mark::diaeresis},
    {U'ΰ', U'υ', Mark::diaeresis},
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
      case Mark::dot:
      case Mark::ogonek:
      case Mark::stroke:
      case Mark::slash:
        pattern = U"X";
        break;
      case Mark::tilde:
        pattern = U"XXX";
        break;
      case Mark::caron:
        pattern = U"X X";
        break;
      case Mark::breve:
        pattern = U"X  X";
        break;
      case Mark::double_acute:
        pattern = U" X X";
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
    case Mark::tilde:
      return half ? U"▄▀▄▀" : U"~";
    case Mark::caron:
      return half ? U"▀▄▀" : U"\\/";
    case Mark::breve:
      return half ? U"▀▄▄▀" : U"\\_/";
    case Mark::double_acute:
      return half ? U"▄▀▄▀" : U"//";
    case Mark::dot:
      return half ? U"▄" : U".";
    case Mark::ogonek:
      return half ? U"▀▄" : U"(";
    case Mark::stroke:
      return half ? U"▀" : U"-";
    case Mark::slash:
      return half ? U"▀" : U"/";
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

// A stroke drawn over the letter in its middle ink row: across the stem
// (the blank cells at either side of the row's first ink), or for a slash
// into the blank cell nearest the middle of the bowl.
Picture crossed(Picture p, int top, int bottom, Mark mark, const MarkStyle& style) {
  const int middle = (top + bottom + 1) / 2;
  Row& row = p.rows[static_cast<std::size_t>(middle)];
  const char32_t ink = style.kind == MarkStyle::Kind::line   ? mark_text(mark, style)[0]
                       : style.kind == MarkStyle::Kind::full ? style.ink
                                                             : U'█';
  const int grid = style.kind == MarkStyle::Kind::full ? std::max(1, style.columns) : 1;
  const auto paint = [&](int x) {
    for (int i = 0; i < grid; ++i) {
      const int at = x + i;
      if (at >= 0 && at < static_cast<int>(row.size()) && !is_ink(row[static_cast<std::size_t>(at)]))
        row[static_cast<std::size_t>(at)] = ink;
    }
  };
  const auto first_ink = std::find_if(row.begin(), row.end(), is_ink);
  if (first_ink == row.end()) return p;
  const int first = static_cast<int>(first_ink - row.begin());
  const int last = static_cast<int>(row.size()) - 1 -
                   static_cast<int>(std::find_if(row.rbegin(), row.rend(), is_ink) - row.rbegin());
  if (mark == Mark::slash) {
    int best = -1;
    const int centre = (first + last) / 2;
    for (int x = first; x <= last; ++x)
      if (!is_ink(row[static_cast<std::size_t>(x)]) &&
          (best < 0 || std::abs(x - centre) < std::abs(best - centre)))
        best = x;
    if (best >= 0) row[static_cast<std::size_t>(best)] = ink;
    return p;
  }
  int end = first;
  while (end < static_cast<int>(row.size()) && is_ink(row[static_cast<std::size_t>(end)])) ++end;
  if (style.kind == MarkStyle::Kind::line) {
    // Text art: the stroke in the first blank cell within or after the stem.
    paint(end);
    return p;
  }
  paint(first - grid);
  paint(end);
  return p;
}

}  // namespace

std::optional<Decomposition> decompose(char32_t ch) {
  for (const Accented& a : kAccented)
    if (a.ch == ch) return Decomposition{a.base, a.mark};
  return std::nullopt;
}

std::optional<Decomposition> decompose_further(char32_t ch) {
  if (auto d = decompose(ch)) return d;
  for (const Accented& a : kFurther)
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
  if (mark == Mark::stroke || mark == Mark::slash) return crossed(p, top, bottom, mark, style);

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
  if (mark == Mark::cedilla || mark == Mark::ogonek) {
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
