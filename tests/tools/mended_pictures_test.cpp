// Pictures of the bundled fonts mended by our own drawings, each with the
// fault it had: the rule that tells the fault holds for the picture now and
// fails on the picture as it was (kept here as it was drawn).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/cp437.hpp"
#include "fonts/font_loading.hpp"
#include "fonts/glyph_table.hpp"
#include "support/temp_dir.hpp"

namespace {

using Rows = std::vector<std::u32string>;
using Pixels = std::vector<std::vector<bool>>;

std::u32string utf32(const std::string& utf8) {
  std::u32string out;
  for (std::size_t at = 0; at < utf8.size();) out += core::next_utf8(utf8, at);
  return out;
}

Rows picture(const std::string& font, char32_t ch) {
  fonts::GlyphTable table;
  EXPECT_TRUE(
      fonts::load_font_file(table, 1, testing_support::source_dir() / "fonts" / ("FONT-" + font + ".DAT")));
  const auto code = core::unicode_to_cp437(ch);
  Rows rows;
  for (int r = 1; r <= 6; ++r)
    rows.push_back(utf32(core::cp437_to_utf8(table.entry(1, code.value_or(0), r))));
  return rows;
}

// The pixels of a picture: half blocks as two pixel rows a row, else the
// cells of the ink (one pixel per `columns` cells); a shadow is no pixel.
Pixels pixels(const Rows& rows, char32_t ink = 0, std::size_t columns = 1) {
  Pixels px;
  for (const std::u32string& r : rows) {
    if (!ink) {
      std::vector<bool> top, bottom;
      for (const char32_t c : r) {
        top.push_back(c == U'▀' || c == U'█');
        bottom.push_back(c == U'▄' || c == U'█');
      }
      px.push_back(top);
      px.push_back(bottom);
      continue;
    }
    std::vector<bool> row;
    for (std::size_t x = 0; x < r.size(); x += columns) row.push_back(r[x] == ink);
    px.push_back(row);
  }
  return px;
}

bool any(const std::vector<bool>& row) {
  return std::find(row.begin(), row.end(), true) != row.end();
}

// The pixel rows from the first with ink to the last.
Pixels ink_rows(Pixels px) {
  while (!px.empty() && !any(px.back())) px.pop_back();
  while (!px.empty() && !any(px.front())) px.erase(px.begin());
  return px;
}

int runs(const std::vector<bool>& row) {
  int n = 0;
  for (std::size_t x = 0; x < row.size(); ++x) n += row[x] && (x == 0 || !row[x - 1]);
  return n;
}

// A row inside the ink (neither its first nor last) with ink in every column
// from the picture's leftmost ink to its rightmost.
bool has_bar(const Pixels& px) {
  const Pixels ink = ink_rows(px);
  std::size_t left = SIZE_MAX, right = 0;
  for (const auto& row : ink)
    for (std::size_t x = 0; x < row.size(); ++x)
      if (row[x]) left = std::min(left, x), right = std::max(right, x);
  for (std::size_t r = 1; r + 1 < ink.size(); ++r) {
    bool full = true;
    for (std::size_t x = left; x <= right; ++x) full = full && x < ink[r].size() && ink[r][x];
    if (full) return true;
  }
  return false;
}

// Blank areas the ink closes in all round (4-connected): the columns each spans.
std::vector<std::pair<std::size_t, std::size_t>> counters(const Pixels& px) {
  const std::size_t h = px.size() + 2;
  std::size_t w = 0;
  for (const auto& row : px) w = std::max(w, row.size());
  w += 2;
  std::vector<std::vector<int>> seen(h, std::vector<int>(w, 0));
  const auto ink = [&](std::size_t r, std::size_t x) {
    return r >= 1 && r <= px.size() && x >= 1 && x - 1 < px[r - 1].size() && px[r - 1][x - 1];
  };
  std::vector<std::pair<std::size_t, std::size_t>> areas;
  for (std::size_t r0 = 0; r0 < h; ++r0)
    for (std::size_t x0 = 0; x0 < w; ++x0) {
      if (seen[r0][x0] || ink(r0, x0)) continue;
      bool open = false;
      std::size_t left = x0, right = x0;
      std::vector<std::pair<std::size_t, std::size_t>> todo{{r0, x0}};
      seen[r0][x0] = 1;
      while (!todo.empty()) {
        auto [r, x] = todo.back();
        todo.pop_back();
        open = open || r == 0 || x == 0 || r == h - 1 || x == w - 1;
        left = std::min(left, x);
        right = std::max(right, x);
        const std::pair<long, long> steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (auto [dr, dx] : steps) {
          const long nr = static_cast<long>(r) + dr, nx = static_cast<long>(x) + dx;
          if (nr < 0 || nx < 0 || nr >= static_cast<long>(h) || nx >= static_cast<long>(w)) continue;
          const auto ur = static_cast<std::size_t>(nr), ux = static_cast<std::size_t>(nx);
          if (seen[ur][ux] || ink(ur, ux)) continue;
          seen[ur][ux] = 1;
          todo.emplace_back(ur, ux);
        }
      }
      if (!open) areas.emplace_back(left, right);
    }
  return areas;
}

int last_ink_row(const Rows& rows) {
  int last = -1;
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (rows[r].find_first_not_of(U' ') != std::u32string::npos) last = static_cast<int>(r);
  return last;
}

int cells_apart(const Rows& a, const Rows& b) {
  int n = 0;
  for (std::size_t r = 0; r < a.size(); ++r)
    for (std::size_t x = 0; x < std::max(a[r].size(), b[r].size()); ++x)
      n += (x < a[r].size() ? a[r][x] : U' ') != (x < b[r].size() ? b[r][x] : U' ');
  return n;
}

struct Mend {
  std::string font;
  char32_t ch;
  Rows before;
  std::function<bool(const Rows&)> sound;  // the rule the picture keeps now
};

bool on_dots_baseline(const Rows& p) {
  return last_ink_row(p) == last_ink_row(picture("DO", U'H'));
}

const std::vector<Mend>& mends() {
  static const std::vector<Mend> table = {
      {"DO", U'Z', {U"■■■■ ", U"   ■ ", U"  ■  ", U" ■   ", U"■    ", U"■■■■ "}, on_dots_baseline},
      {"DO", U'5', {U"■■■■ ", U"■    ", U"■■■  ", U"   ■ ", U"■  ■ ", U" ■■  "}, on_dots_baseline},
      {"DO", U'S', {U" ■■  ", U"■  ■ ", U" ■   ", U"  ■  ", U"■  ■ ", U" ■■  "}, on_dots_baseline},
      {"DO", U'2', {U" ■■  ", U"■  ■ ", U"   ■ ", U"  ■  ", U" ■   ", U"■■■■ "}, on_dots_baseline},
      {"DO", U'G', {U" ■■  ", U"■  ■ ", U"■    ", U"■ ■■ ", U"■  ■ ", U" ■■■ "}, on_dots_baseline},
      {"DO", U'3', {U"■■■■ ", U"   ■ ", U" ■■  ", U"   ■ ", U"■  ■ ", U" ■■  "}, on_dots_baseline},
      // A zero barred across reads as A or θ.
      {"TI",
       U'0',
       {U" █  ", U"█ █ ", U"███ ", U"█ █ ", U" █  ", U"    "},
       [](const Rows& p) { return !has_bar(pixels(p, U'█')); }},
      {"SD",
       U'0',
       {U"  ▓▓      ", U"▓▓  ▓▓    ", U"▓▓▓▓▓▓░░  ", U"▓▓░░▓▓░░  ", U"  ▓▓  ░░  ", U"    ░░    "},
       [](const Rows& p) { return !has_bar(pixels(p, U'▓', 2)); }},
      // 5 and 2 apart from S and Z in more than the two cells a reader may miss.
      {"FU",
       U'5',
       {U"    ", U"╔══ ", U"╚═╗ ", U"╚═╝ ", U"    ", U"    "},
       [](const Rows& p) { return cells_apart(p, picture("FU", U'S')) >= 3; }},
      {"FU",
       U'2',
       {U"    ", U"╔═╗ ", U"╔═╝ ", U"╚══ ", U"    ", U"    "},
       [](const Rows& p) { return cells_apart(p, picture("FU", U'Z')) >= 3; }},
      // An 8's two bowls stand one above the other; the source's lower bowl
      // sits a column off the upper, and the figure reads as a broken 0.
      {"RO",
       U'8',
       {U"     ", U" ▄▄  ", U"██ █ ", U"▄▀█▄ ", U"▀▄█▀ ", U"     "},
       [](const Rows& p) {
         const auto bowls = counters(pixels(p));
         return bowls.size() == 2 && bowls[0] == bowls[1];
       }},
      // M's middle strokes meet above its foot, W's below its top: the stems
      // stand alone in the row where they end.
      {"IT",
       U'M',
       {U"            ", U"  ██    ▄██ ", U" ██▀█ ▄███  ", U"▄█▀ ██▀▄█▀  ", U"██  █▀ ██   ", U"            "},
       [](const Rows& p) { return runs(ink_rows(pixels(p)).back()) == 2; }},
      {"IT",
       U'W',
       {U"            ", U" ██  ██  ██ ", U" ██ ▄▀█ ██  ", U" ▀█▄█ █▄█   ", U"  ██  ██    ", U"            "},
       [](const Rows& p) { return runs(ink_rows(pixels(p)).front()) == 2; }},
      // e with its bar across.
      {"RE",
       U'e',
       {U"          ", U"  ████╗   ", U"██╔═████╗ ", U"████╔═══╝ ", U"╚═████╗   ", U"  ╚═══╝   "},
       [](const Rows& p) { return has_bar(pixels(p, U'█', 2)); }},
  };
  return table;
}

TEST(MendedPictures, EachRuleHoldsNowAndFailedOnThePictureBefore) {
  for (const Mend& m : mends()) {
    std::string ch;
    core::append_utf8(ch, m.ch);
    EXPECT_FALSE(m.sound(m.before)) << m.font << " " << ch << ": the rule must tell the old picture's fault";
    const Rows now = picture(m.font, m.ch);
    EXPECT_NE(now, m.before) << m.font << " " << ch;
    EXPECT_TRUE(m.sound(now)) << m.font << " " << ch;
  }
}

}  // namespace
