// Reading each picture back as a grid (pixels of the font's ink, or cells)
// and comparing pairs: required characters drawn exactly alike are faults,
// save the pairs a font may draw alike by design; letters and digits that
// differ in one row or in two pixels are warnings.
#include "confusion_check.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <numeric>
#include <optional>

#include "font_builder.hpp"
#include "font_check.hpp"

namespace fontsmith {
namespace {

// Code page 437 bytes of block ink.
constexpr unsigned char kFull = 219, kUpper = 223, kLower = 220, kLight = 176, kMedium = 177, kDark = 178,
                        kSquare = 254;

bool is_box_line(unsigned char b) {
  return b >= 179 && b <= 218;
}

enum class GridKind { cells, full_pixels, half_pixels };

struct FontGrid {
  GridKind kind = GridKind::cells;
  unsigned char ink = kFull;  // full pixels: the ink; shadow and ground cells are no pixels
  int columns = 1;            // full pixels: columns a pixel
};

using Picture6 = std::array<std::string, kRows>;
using Grid = std::vector<std::vector<int>>;  // rows of units; 0 is blank

// The font's grid, from what its capitals are drawn with: half blocks
// alone are pixels two to a cell; one block ink (with a shade or box-line
// shadow beside it) is pixels; anything else is text art.
FontGrid grid_of(const FontRows& rows) {
  std::map<unsigned char, int> used;
  for (int c = 'A'; c <= 'Z'; ++c)
    for (const std::string& row : rows[static_cast<std::size_t>(c)])
      for (unsigned char b : row)
        if (b != ' ') ++used[b];
  FontGrid g;
  if (used.empty()) return g;
  auto only = [&](std::initializer_list<unsigned char> allowed) {
    return std::all_of(used.begin(), used.end(), [&](const auto& u) {
      return std::find(allowed.begin(), allowed.end(), u.first) != allowed.end();
    });
  };
  if (only({kFull, kUpper, kLower}) && (used.count(kUpper) || used.count(kLower))) {
    g.kind = GridKind::half_pixels;
    return g;
  }
  std::optional<unsigned char> ink;
  for (unsigned char b : {kFull, kDark, kMedium, kSquare})
    if (used.count(b) && (!ink || used[b] > used[*ink])) ink = b;
  if (!ink && used.count(kLight)) ink = kLight;
  if (!ink) return g;
  for (const auto& [b, n] : used)
    if (b != *ink && b != kLight && !is_box_line(b)) return g;
  g.kind = GridKind::full_pixels;
  g.ink = *ink;
  // A pixel spans the columns that every run of ink starts and ends on.
  int columns = 0;
  for (int c = 'A'; c <= 'Z'; ++c)
    for (const std::string& row : rows[static_cast<std::size_t>(c)])
      for (std::size_t x = 0; x < row.size();) {
        if (static_cast<unsigned char>(row[x]) != *ink) {
          ++x;
          continue;
        }
        std::size_t end = x;
        while (end < row.size() && static_cast<unsigned char>(row[end]) == *ink) ++end;
        columns = std::gcd(columns, std::gcd(static_cast<int>(x), static_cast<int>(end - x)));
        x = end;
      }
  g.columns = std::max(1, columns);
  return g;
}

// A picture read as units. In text art, a character drawn with itself
// (letters made of their own letter) is compared by its shape, its own
// letter counting as plain ink; one that holds itself in a single cell (a
// letter in a ring) carries a label that a reader reads.
struct Reading {
  Grid grid;
  bool labelled = false;
};

constexpr int kOwnInk = 1;

Reading read_picture(const Picture6& pic, const FontGrid& g, int code) {
  Reading out;
  auto own = [code](unsigned char b) {
    return b == code || (std::isalpha(code) && std::isalpha(b) && (b | 0x20) == (code | 0x20));
  };
  int own_cells = 0;
  if (g.kind == GridKind::cells)
    for (const std::string& row : pic)
      own_cells += static_cast<int>(std::count_if(row.begin(), row.end(), own));
  out.labelled = own_cells == 1;
  for (const std::string& row : pic) {
    switch (g.kind) {
      case GridKind::cells: {
        std::vector<int> units;
        for (unsigned char b : row) units.push_back(b == ' ' ? 0 : own_cells > 1 && own(b) ? kOwnInk : b);
        out.grid.push_back(std::move(units));
        break;
      }
      case GridKind::full_pixels: {
        std::vector<int> units;
        for (std::size_t x = 0; x < row.size(); x += static_cast<std::size_t>(g.columns))
          units.push_back(static_cast<unsigned char>(row[x]) == g.ink);
        out.grid.push_back(std::move(units));
        break;
      }
      case GridKind::half_pixels: {
        std::vector<int> upper, lower;
        for (unsigned char b : row) {
          upper.push_back(b == kFull || b == kUpper);
          lower.push_back(b == kFull || b == kLower);
        }
        out.grid.push_back(std::move(upper));
        out.grid.push_back(std::move(lower));
        break;
      }
    }
  }
  return out;
}

// The grid without the blank columns at either side.
Grid trimmed(Grid g) {
  std::size_t width = 0;
  for (const auto& r : g) width = std::max(width, r.size());
  for (auto& r : g) r.resize(width, 0);
  auto blank = [&](std::size_t x) {
    return std::all_of(g.begin(), g.end(), [x](const std::vector<int>& r) { return r[x] == 0; });
  };
  std::size_t left = 0, right = width;
  while (left < right && blank(left)) ++left;
  while (right > left && blank(right - 1)) --right;
  for (auto& r : g)
    r = std::vector<int>(r.begin() + static_cast<std::ptrdiff_t>(left),
                         r.begin() + static_cast<std::ptrdiff_t>(right));
  return g;
}

bool empty(const Grid& g) {
  return g.empty() || g[0].empty();
}

// The fewest differing units and the fewest differing rows over the ways the
// narrower picture can stand within the wider one.
Difference difference(const Grid& a, const Grid& b) {
  const Grid& wide = a[0].size() >= b[0].size() ? a : b;
  const Grid& narrow = &wide == &a ? b : a;
  const std::size_t w = wide[0].size(), n = narrow[0].size();
  Difference best{1 << 20, 1 << 20};
  for (std::size_t dx = 0; dx + n <= w; ++dx) {
    Difference d;
    for (std::size_t r = 0; r < wide.size(); ++r) {
      int in_row = 0;
      for (std::size_t x = 0; x < w; ++x) {
        int other = x >= dx && x < dx + n ? narrow[r][x - dx] : 0;
        in_row += wide[r][x] != other;
      }
      d.units += in_row;
      d.rows += in_row > 0;
    }
    best.units = std::min(best.units, d.units);
    best.rows = std::min(best.rows, d.rows);
  }
  return best;
}

// Pairs a font may draw alike by design, and why.
struct AlikePair {
  char a, b;
  const char* reason;
};
constexpr AlikePair kAlikeByDesign[] = {
    {'0', 'O', "a source may draw zero as a plain round letter O"},
    {'1', 'I', "a source may draw one as a plain bar, as it draws the capital I"},
    {'1', 'l', "a source may draw one as a plain bar, as it draws the small l"},
    {'I', 'l', "a sans-serif source draws the capital I and the small l as the same bar"},
};

bool alike_by_design(int a, int b) {
  return std::any_of(std::begin(kAlikeByDesign), std::end(kAlikeByDesign),
                     [&](const AlikePair& p) { return (p.a == a && p.b == b) || (p.a == b && p.b == a); });
}

std::string letter(int code) {
  return std::string(1, static_cast<char>(code));
}

}  // namespace

Confusions find_confusions(const FontRows& rows) {
  Confusions out;
  const FontGrid font = grid_of(rows);
  std::map<int, Reading> readings;
  auto reading_of = [&](int code) -> const Reading& {
    auto it = readings.find(code);
    if (it == readings.end()) {
      Reading r = read_picture(rows[static_cast<std::size_t>(code)], font, code);
      r.grid = trimmed(std::move(r.grid));
      it = readings.emplace(code, std::move(r)).first;
    }
    return it->second;
  };
  auto grid_at = [&](int code) -> const Grid& { return reading_of(code).grid; };

  std::vector<int> required;
  for (int code : important_codes())
    if (code != kSampleCode) required.push_back(code);
  for (std::size_t i = 0; i < required.size(); ++i)
    for (std::size_t j = i + 1; j < required.size(); ++j) {
      const Grid &a = grid_at(required[i]), &b = grid_at(required[j]);
      if (empty(a) || empty(b) || a != b || alike_by_design(required[i], required[j])) continue;
      out.faults.push_back(describe_code(required[i]) + " and " + describe_code(required[j]) +
                           " have the same picture");
    }

  // Letters and digits; a small letter drawn as its capital is the capital.
  std::vector<int> letters;
  for (int c = 'A'; c <= 'Z'; ++c) letters.push_back(c);
  for (int c = '0'; c <= '9'; ++c) letters.push_back(c);
  for (int c = 'a'; c <= 'z'; ++c)
    if (grid_at(c) != grid_at(c - 32)) letters.push_back(c);
  const bool cells = font.kind == GridKind::cells;
  auto same_letter = [](int a, int b) {
    return std::isalpha(a) && std::isalpha(b) && (a | 0x20) == (b | 0x20);
  };
  for (std::size_t i = 0; i < letters.size(); ++i)
    for (std::size_t j = i + 1; j < letters.size(); ++j) {
      const int a = letters[i], b = letters[j];
      // Letters each labelled with itself are read by their labels.
      if (same_letter(a, b) || (reading_of(a).labelled && reading_of(b).labelled)) continue;
      const Grid &ga = grid_at(a), &gb = grid_at(b);
      if (empty(ga) || empty(gb)) continue;
      const Difference d = difference(ga, gb);
      const std::string pair = letter(a) + " and " + letter(b);
      if (d.units == 0)
        out.warnings.push_back(pair + " are drawn alike");
      else if (d.rows <= 1)
        out.warnings.push_back(pair + " differ in only one " + (cells ? "row" : "pixel row"));
      else if (d.units <= kNearUnits)
        out.warnings.push_back(pair + " differ in only " + std::to_string(d.units) +
                               (cells ? " cells" : " pixels"));
    }
  return out;
}

}  // namespace fontsmith
