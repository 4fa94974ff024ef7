// Column operations on pictures: widths, blank margins, spacing and joining.
#include "picture.hpp"

namespace fontsmith {

// The rows may differ in length while a picture is being built, so the longest one counts.
int Picture::width() const {
  std::size_t w = 0;
  for (const Row& r : rows) w = std::max(w, r.size());
  return static_cast<int>(w);
}

bool Picture::has_ink() const {
  return std::any_of(rows.begin(), rows.end(), row_has_ink);
}

// Needs exactly one ink cell in all six rows, holding ch; blanks and hardblanks around it do not
// matter. An empty picture gives false.
bool is_self_picture(const Picture& p, char32_t ch) {
  int cells = 0;
  bool self = true;
  for (const Row& r : p.rows)
    for (char32_t c : r)
      if (is_ink(c)) {
        ++cells;
        self = self && c == ch;
      }
  return cells == 1 && self;
}

void square(Picture& p) {
  std::size_t w = static_cast<std::size_t>(p.width());
  for (Row& r : p.rows) r.resize(w, U' ');
}

namespace {
bool column_blank(const Picture& p, int col) {
  for (const Row& r : p.rows)
    if (col < static_cast<int>(r.size()) && is_ink(r[static_cast<std::size_t>(col)])) return false;
  return true;
}
}  // namespace

// A picture without ink gives its full width, here and in trailing_blank.
int leading_blank(const Picture& p) {
  int w = p.width(), n = 0;
  while (n < w && column_blank(p, n)) ++n;
  return n;
}

int trailing_blank(const Picture& p) {
  int w = p.width(), n = 0;
  while (n < w && column_blank(p, w - 1 - n)) ++n;
  return n;
}

// The counts must not be negative, as the casts would make them huge. Too large ones are clamped:
// 3 and 4 on a width of 5 leave empty rows.
void cut_columns(Picture& p, int left, int right) {
  square(p);
  for (Row& r : p.rows) {
    std::size_t l = std::min(r.size(), static_cast<std::size_t>(left));
    std::size_t keep = r.size() - l;
    keep -= std::min(keep, static_cast<std::size_t>(right));
    r = r.substr(l, keep);
  }
}

// Blank columns already there count: two present and three wanted adds one.
void ensure_spacing(Picture& p, int spacing) {
  square(p);
  int missing = spacing - trailing_blank(p);
  if (!p.has_ink()) missing = spacing - p.width();
  if (missing <= 0) return;
  for (Row& r : p.rows) r.append(static_cast<std::size_t>(missing), U' ');
}

Picture beside(const Picture& a, const Picture& b) {
  Picture out = a;
  square(out);
  // Needs the rows of out padded first, or the second picture would start at different columns.
  for (int i = 0; i < kRows; ++i) out.rows[i] += b.rows[i];
  square(out);
  return out;
}

}  // namespace fontsmith
