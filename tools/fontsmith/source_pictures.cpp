// From a parsed source font to six-row pictures: text art is rewritten, given
// its six-row window (or blank rows above, when shorter) and fitted; bitmaps
// are placed in their pixel window and drawn.
#include "source_pictures.hpp"

#include <algorithm>

#include "art_chars.hpp"
#include "bitmap_drawing.hpp"
#include "core/cp437.hpp"
#include "error.hpp"

namespace fontsmith {
namespace {

bool is_block(char32_t c) {
  return c == U'█' || c == U'▀' || c == U'▄' || c == U'▌' || c == U'▐' || c == U'░' || c == U'▒' || c == U'▓';
}

struct InkRows {
  int top = 0, baseline = 0;  // highest ink row of the capitals; their usual bottom row
};

// The capitals' extent: the highest ink row of any, and the bottom row most of them share.
InkRows capital_rows(const std::map<char32_t, std::vector<Row>>& glyphs, int height) {
  InkRows r{height, height - 1};
  std::vector<int> bottoms(static_cast<std::size_t>(height));
  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    auto it = glyphs.find(c);
    if (it == glyphs.end()) continue;
    int top = -1, bottom = -1;
    for (int i = 0; i < static_cast<int>(it->second.size()); ++i)
      if (row_has_ink(it->second[static_cast<std::size_t>(i)])) {
        if (top < 0) top = i;
        bottom = i;
      }
    if (top < 0) continue;
    r.top = std::min(r.top, top);
    ++bottoms[static_cast<std::size_t>(bottom)];
  }
  if (r.top == height) {  // no capitals: the font's own rows are all there is
    r.top = 0;
    return r;
  }
  r.baseline = static_cast<int>(std::max_element(bottoms.begin(), bottoms.end()) - bottoms.begin());
  return r;
}

// Code page 437 holds the pictographs of codes 1-31 and 127 only as control
// codes, which a row cannot contain, so art drawn with them cannot be kept.
std::optional<char32_t> control_only(const std::vector<Row>& rows) {
  for (const Row& r : rows)
    for (char32_t c : r)
      if (auto code = core::unicode_to_cp437(c); code && (*code < 0x20 || *code == 0x7F)) return c;
  return std::nullopt;
}

}  // namespace

SourcePictures art_pictures(const ArtFont& font, const ConvertOptions& options) {
  std::map<char32_t, std::vector<Row>> glyphs;
  for (const auto& [ch, rows] : font.glyphs) {
    std::vector<Row> mapped;
    std::size_t width = 0;
    for (const Row& r : rows) {
      mapped.push_back(rewrite_art_row(r, options));
      width = std::max(width, mapped.back().size());
    }
    for (Row& r : mapped) r.resize(width, U' ');
    glyphs[ch] = std::move(mapped);
  }
  const InkRows caps = capital_rows(glyphs, font.height);

  int start = 0;
  if (options.window) {
    start = *options.window - 1;
    if (start < 0 || start + kRows > font.height)
      throw Error("--window must leave six source rows (the font has " + std::to_string(font.height) + ")");
  } else if (font.height > kRows) {
    start = std::clamp(caps.top, 0, font.height - kRows);
    if (caps.baseline >= start + kRows) start = caps.baseline - kRows + 1;
  } else {
    int top = options.top.value_or((kRows - font.height) / 2);
    if (top < 0 || top + font.height > kRows)
      throw Error("--top leaves no room for the font's " + std::to_string(font.height) + " rows");
    start = -top;
  }

  SourcePictures out;
  for (const auto& [ch, rows] : glyphs) {
    if (auto bad = control_only(rows)) {
      std::string text;
      core::append_utf8(text, ch);
      text += ": the source draws it with ";
      core::append_utf8(text, *bad);
      out.notes.push_back(text + ", which a row cannot hold; left out");
      continue;
    }
    Row blank(rows.empty() ? 0 : rows[0].size(), U' ');
    std::vector<Row> six = fit_window(rows, start, kRows, blank, row_has_ink);
    Picture p;
    std::copy(six.begin(), six.end(), p.rows.begin());
    if (options.trim && p.has_ink()) cut_columns(p, leading_blank(p), trailing_blank(p));
    out.pictures[ch] = std::move(p);
  }
  for (char32_t c = U'A'; c <= U'Z'; ++c)
    if (auto it = out.pictures.find(c); it != out.pictures.end())
      for (const Row& r : it->second.rows)
        if (std::any_of(r.begin(), r.end(), is_block)) out.marks.kind = MarkStyle::Kind::half;

  // Fallbacks are drawn in half blocks standing on the capitals' baseline.
  const int baseline_row = std::clamp(caps.baseline - start, 0, kRows - 1);
  const int cap_rows = caps.baseline - caps.top + 1;
  out.fallback_size = cap_rows >= 4 ? FallbackSize::large : FallbackSize::small;
  Drawing d;
  d.half = true;
  d.ascent = 2 * (baseline_row + 1);
  out.draw_fallback = [d](const BitmapGlyph& g) { return draw(place(g, d), d); };
  return out;
}

SourcePictures bitmap_pictures(const BitmapFont& font, const ConvertOptions& options) {
  Drawing d;
  d.half = options.pixels == PixelMode::half ||
           (options.pixels == PixelMode::automatic && font.ascent + font.descent > 8);
  d.columns = options.columns;
  d.ink = options.ink;
  d.shadow = options.shadow;
  d.tight = options.tight;
  if (d.half && d.shadow) throw Error("--shadow needs full blocks (--pixels full)");
  // A tall font stands on the window's bottom; its descenders are fitted in.
  d.ascent = std::min(font.ascent, window_rows(d)) + options.shift.value_or(0);
  // Half blocks: the baseline falls inside a text row unless the ascent is even.
  if (d.half && !options.shift && d.ascent % 2 != 0) ++d.ascent;

  SourcePictures out;
  for (const auto& [ch, glyph] : font.glyphs) out.pictures[ch] = draw(place(glyph, d), d);
  out.marks = {d.half ? MarkStyle::Kind::half : MarkStyle::Kind::full, d.ink, d.columns};
  out.fallback_size = d.half ? FallbackSize::large : FallbackSize::small;
  out.draw_fallback = [d](const BitmapGlyph& g) { return draw(place(g, d), d); };
  return out;
}

}  // namespace fontsmith
