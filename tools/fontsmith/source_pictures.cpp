// From a parsed source font to six-row pictures: text art is rewritten, given
// its six-row window (or blank rows above, when shorter) and fitted; bitmaps
// are placed in their pixel window and drawn.
#include "source_pictures.hpp"

#include <algorithm>

#include "art_chars.hpp"
#include "art_fallbacks.hpp"
#include "bitmap_drawing.hpp"
#include "core/cp437.hpp"
#include "drawings.hpp"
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

bool pixel_row_ink(const PixelRow& r) {
  return std::find(r.begin(), r.end(), true) != r.end();
}

bool reaches_above(const BitmapGlyph& g, int ascent) {
  for (int r = 0; r < g.height() && g.top - 1 - r >= ascent; ++r)
    if (pixel_row_ink(g.pixels[static_cast<std::size_t>(r)])) return true;
  return false;
}

// Rows from a glyph's first ink row to its last.
int ink_rows(const BitmapGlyph& g) {
  int first = -1, last = -1;
  for (int r = 0; r < g.height(); ++r)
    if (pixel_row_ink(g.pixels[static_cast<std::size_t>(r)])) {
      if (first < 0) first = r;
      last = r;
    }
  return first < 0 ? 0 : last - first + 1;
}

// The pixel rows most capitals rise above the baseline.
int capital_height(const BitmapFont& font) {
  std::map<int, int> heights;
  for (char32_t c = U'A'; c <= U'Z'; ++c)
    if (auto it = font.glyphs.find(c); it != font.glyphs.end())
      for (int r = 0; r < it->second.height(); ++r)
        if (pixel_row_ink(it->second.pixels[static_cast<std::size_t>(r)])) {
          ++heights[it->second.top - r];
          break;
        }
  if (heights.empty()) return font.ascent;
  return std::max_element(heights.begin(), heights.end(),
                          [](auto& a, auto& b) { return a.second < b.second; })
      ->first;
}

// The width of the capitals' upright strokes: the commonest run of ink
// pixels along the rows of H, I, L and T.
int stem_weight(const BitmapFont& font) {
  std::map<int, int> runs;
  for (char32_t c : std::u32string(U"HILT"))
    if (auto it = font.glyphs.find(c); it != font.glyphs.end())
      for (const PixelRow& r : it->second.pixels)
        for (std::size_t x = 0; x < r.size();) {
          if (!r[x]) {
            ++x;
            continue;
          }
          std::size_t end = x;
          while (end < r.size() && r[end]) ++end;
          ++runs[static_cast<int>(end - x)];
          x = end;
        }
  if (runs.empty()) return 1;
  return std::max_element(runs.begin(), runs.end(), [](auto& a, auto& b) { return a.second < b.second; })
      ->first;
}

// The outline of a filled face: its silhouette's border in ink, and inside
// it the face's features (the holes of the filled one) in ink.
BitmapGlyph outline_face(const BitmapGlyph& filled) {
  BitmapGlyph g = filled;
  const int h = filled.height(), w = filled.width();
  std::vector<std::vector<bool>> inside(static_cast<std::size_t>(h),
                                        std::vector<bool>(static_cast<std::size_t>(w)));
  for (int r = 0; r < h; ++r) {
    const PixelRow& row = filled.pixels[static_cast<std::size_t>(r)];
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
      if (row[static_cast<std::size_t>(x)]) {
        if (first < 0) first = x;
        last = x;
      }
    for (int x = first; first >= 0 && x <= last; ++x)
      inside[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] = true;
  }
  auto in = [&](int r, int x) {
    return r >= 0 && r < h && x >= 0 && x < w &&
           inside[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
  };
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) {
      if (!in(r, x)) continue;
      bool border = !in(r - 1, x) || !in(r + 1, x) || !in(r, x - 1) || !in(r, x + 1);
      bool px = filled.pixels[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
      g.pixels[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] = border || !px;
    }
  return g;
}

bool is_box_line(char32_t c) {
  return c >= 0x2500 && c <= 0x257F;
}

// How a text-art font draws its capitals, which its fallbacks follow.
enum class ArtTechnique { line, box, self_ink, blocks };

ArtTechnique art_technique(const std::map<char32_t, Picture>& pictures) {
  bool blocks = false, box = false;
  int cells = 0, self = 0;
  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    auto it = pictures.find(c);
    if (it == pictures.end()) continue;
    for (const Row& r : it->second.rows)
      for (char32_t x : r) {
        if (!is_ink(x)) continue;
        ++cells;
        self += x == c || x == c + 32;
        blocks = blocks || is_block(x);
        box = box || is_box_line(x);
      }
  }
  if (blocks) return ArtTechnique::blocks;
  if (box) return ArtTechnique::box;
  if (cells > 0 && 2 * self >= cells) return ArtTechnique::self_ink;
  return ArtTechnique::line;
}

// A ground: every capital fills the rows its kind uses with shade where it
// has no ink (as on a printed block), from its first column to its spacing.
struct Ground {
  char32_t shade = 0;  // 0: the capitals stand on no ground
  int top = 0, bottom = -1;
  bool leading_column = false;  // each capital begins with a column of ground
};

Ground ground_of(const std::map<char32_t, Picture>& pictures) {
  Ground g;
  g.top = kRows;
  std::map<char32_t, int> shades;
  std::vector<const Picture*> capitals;
  for (char32_t c = U'A'; c <= U'Z'; ++c)
    if (auto it = pictures.find(c); it != pictures.end() && it->second.has_ink()) {
      capitals.push_back(&it->second);
      for (int r = 0; r < kRows; ++r)
        if (row_has_ink(it->second.rows[static_cast<std::size_t>(r)])) {
          g.top = std::min(g.top, r);
          g.bottom = std::max(g.bottom, r);
        }
      for (const Row& r : it->second.rows)
        for (char32_t x : r)
          if (x == U'░' || x == U'▒' || x == U'▓') ++shades[x];
    }
  if (capitals.empty() || shades.empty()) return Ground{};
  char32_t shade = std::max_element(shades.begin(), shades.end(), [](auto& a, auto& b) {
                     return a.second < b.second;
                   })->first;
  bool leading = true;
  for (const Picture* p : capitals) {
    int end = p->width() - trailing_blank(*p);
    for (int r = g.top; r <= g.bottom; ++r) {
      const Row& row = p->rows[static_cast<std::size_t>(r)];
      for (int x = 0; x < end; ++x)
        if (x >= static_cast<int>(row.size()) || !is_ink(row[static_cast<std::size_t>(x)])) return Ground{};
      leading = leading && !row.empty() && row[0] == shade;
    }
  }
  g.shade = shade;
  g.leading_column = leading;
  return g;
}

// Lays a picture on the font's ground: a leading ground column where the
// capitals have one, and shade in every blank cell of the ground's rows.
Picture on_ground(Picture p, const Ground& g) {
  cut_columns(p, leading_blank(p), trailing_blank(p));
  if (g.leading_column)
    for (Row& r : p.rows) r.insert(r.begin(), U' ');
  for (int r = g.top; r <= g.bottom; ++r)
    for (char32_t& c : p.rows[static_cast<std::size_t>(r)])
      if (!is_ink(c)) c = g.shade;
  return p;
}

std::function<std::optional<Picture>(char32_t)> art_fallback(const std::map<char32_t, Picture>& pictures,
                                                             int baseline_row, int cap_rows) {
  const ArtTechnique technique = art_technique(pictures);
  const Ground ground = technique == ArtTechnique::blocks ? ground_of(pictures) : Ground{};
  // Block art drawn in whole cells alone (█ and the shades) gets whole-cell bitmaps.
  bool halves = false;
  for (char32_t c = U'A'; c <= U'Z'; ++c)
    if (auto it = pictures.find(c); it != pictures.end())
      for (const Row& r : it->second.rows) halves = halves || r.find_first_of(U"▀▄") != Row::npos;
  // Bitmaps drawn in text: half blocks for block art, a printable ink otherwise.
  auto bitmap = [=](char32_t ch, bool half, char32_t ink) -> std::optional<Picture> {
    Drawing d;
    d.half = half;
    d.ink = ink;
    d.ascent = half ? 2 * (baseline_row + 1) : baseline_row + 1;
    auto glyph = fallback_bitmap(ch, half ? 2 * cap_rows : cap_rows, 1);
    if (!glyph) return std::nullopt;
    return draw(place(*glyph, d), d);
  };
  // A printable character draws itself; the pictographs, control codes in a row, draw with a star.
  auto printable_ink = [](char32_t ch) {
    auto code = core::unicode_to_cp437(ch);
    return code && *code > 0x20 && *code != 0x7F && *code != '"' ? ch : U'*';
  };
  return [=](char32_t ch) -> std::optional<Picture> {
    switch (technique) {
      case ArtTechnique::blocks: {
        auto p = bitmap(ch, halves, U'█');
        if (p && ground.shade) p = on_ground(*p, ground);
        return p;
      }
      case ArtTechnique::self_ink:
        return bitmap(ch, false, printable_ink(ch));
      case ArtTechnique::box:
        if (auto d = art_drawing(ch, ArtStyle::box, cap_rows)) return place_drawing(*d, baseline_row);
        [[fallthrough]];
      case ArtTechnique::line:
        if (auto d = art_drawing(ch, ArtStyle::ascii, cap_rows)) return place_drawing(*d, baseline_row);
        return bitmap(ch, false, U'#');
    }
    return std::nullopt;
  };
}

std::string drawing_fault(const ConvertOptions& options, char32_t ch, const std::string& what) {
  std::string text = options.drawings.string() + ": the drawing of ";
  core::append_utf8(text, ch);
  return text + " " + what;
}

}  // namespace

SourcePictures art_pictures(const ArtFont& font, const ConvertOptions& options) {
  auto rewritten = [&](const std::vector<Row>& rows) {
    std::vector<Row> mapped;
    std::size_t width = 0;
    for (const Row& r : rows) {
      mapped.push_back(rewrite_art_row(r, options));
      width = std::max(width, mapped.back().size());
    }
    for (Row& r : mapped) r.resize(width, U' ');
    return mapped;
  };
  std::map<char32_t, std::vector<Row>> glyphs;
  for (const auto& [ch, rows] : font.glyphs) glyphs[ch] = rewritten(rows);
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
  auto fitted = [&](const std::vector<Row>& rows) {
    Row blank(rows.empty() ? 0 : rows[0].size(), U' ');
    std::vector<Row> six = fit_window(rows, start, kRows, blank, row_has_ink, art_stroke_cell);
    Picture p;
    std::copy(six.begin(), six.end(), p.rows.begin());
    if (options.trim && p.has_ink()) cut_columns(p, leading_blank(p), trailing_blank(p));
    return p;
  };
  // The twin's picture: the rows fitting keeps, as the source draws them, at
  // the source's full width. Fitting only drops and shifts rows, so the kept
  // ones are found in order among the source's.
  auto twin_fitted = [&](const std::vector<Row>& rows, const std::vector<Row>& raw) {
    Row blank(rows.empty() ? 0 : rows[0].size(), U' ');
    std::vector<Row> six = fit_window(rows, start, kRows, blank, row_has_ink, art_stroke_cell);
    std::size_t width = 0;
    for (const Row& r : raw) width = std::max(width, r.size());
    Picture p;
    std::size_t from = 0;
    for (int i = 0; i < kRows; ++i) {
      Row& out_row = p.rows[static_cast<std::size_t>(i)];
      out_row = Row(width, U' ');
      if (font.height <= kRows) {  // nothing to fit: the rows move down as they are
        const int at = i + start;
        if (at >= 0 && at < static_cast<int>(raw.size())) out_row = raw[static_cast<std::size_t>(at)];
        continue;
      }
      if (!row_has_ink(six[static_cast<std::size_t>(i)]) && six[static_cast<std::size_t>(i)] == blank) {
        // A blank row: the source's own where it stands there, else padding.
        if (from < rows.size() && rows[from] == blank && from < raw.size()) out_row = raw[from++];
        continue;
      }
      while (from < rows.size() && rows[from] != six[static_cast<std::size_t>(i)]) ++from;
      if (from < raw.size()) out_row = raw[from++];
    }
    for (Row& r : p.rows) {
      for (char32_t& c : r)
        if (c == U'\t' || c == U'\u00A0') c = U' ';
      r.resize(width, U' ');
    }
    return p;
  };
  for (const auto& [ch, rows] : glyphs) {
    if (auto bad = control_only(rows); bad && !options.twin_pictures) {
      std::string text;
      core::append_utf8(text, ch);
      text += ": the source draws it with ";
      core::append_utf8(text, *bad);
      out.notes.push_back(text + ", which a row cannot hold; left out");
      continue;
    }
    Picture p = options.twin_pictures ? twin_fitted(rows, font.raw.at(ch)) : fitted(rows);
    if (keeps_strokes(ch) && !options.twin_pictures) {
      const std::vector<Row> six(p.rows.begin(), p.rows.end());
      if (lost_strokes(rows, six, art_stroke_cell) > 0)
        out.lost_strokes += ch;
      else if (ink_row_runs(six, row_has_ink) < ink_row_runs(rows, row_has_ink))
        out.lost_rows += ch;
    }
    out.pictures[ch] = std::move(p);
  }
  // A quotation mark drawn with quotation marks, each become an apostrophe,
  // can come out as the apostrophe's picture: each becomes two instead.
  if (auto quote = font.glyphs.find(U'"'), apostrophe = font.glyphs.find(U'\'');
      !options.twin_pictures && quote != font.glyphs.end() && apostrophe != font.glyphs.end() &&
      out.pictures.count(U'"') && out.pictures[U'"'] == out.pictures[U'\'']) {
    std::vector<Row> doubled = quote->second;
    for (Row& r : doubled)
      for (std::size_t at = 0; (at = r.find(U'"', at)) != Row::npos; at += 2) r.replace(at, 1, U"''");
    out.pictures[U'"'] = fitted(rewritten(doubled));
    out.notes.push_back(
        "\": its quotation marks drawn as two apostrophes each, which it would otherwise share");
  }
  for (char32_t c = U'A'; c <= U'Z'; ++c)
    if (auto it = out.pictures.find(c); it != out.pictures.end())
      for (const Row& r : it->second.rows)
        if (std::any_of(r.begin(), r.end(), is_block) && out.marks.kind != MarkStyle::Kind::half)
          // Marks in half blocks where the capitals use them, else in whole cells.
          out.marks.kind =
              r.find_first_of(U"▀▄") != Row::npos ? MarkStyle::Kind::half : MarkStyle::Kind::full;

  if (!options.drawings.empty())
    for (const auto& [ch, rows] : read_drawings(options.drawings, DrawingKind::text).by_character) {
      if (rows.size() != kRows)
        throw Error(
            drawing_fault(options, ch, "has " + std::to_string(rows.size()) + " rows; a picture has 6"));
      // Drawn in the converted picture's own cells: no rewriting.
      Picture p;
      std::copy(rows.begin(), rows.end(), p.rows.begin());
      square(p);
      if (options.trim && p.has_ink()) cut_columns(p, leading_blank(p), trailing_blank(p));
      out.drawings[ch] = std::move(p);
    }

  const int baseline_row = std::clamp(caps.baseline - start, 0, kRows - 1);
  const int cap_rows = caps.baseline - caps.top + 1;
  out.fallback = art_fallback(out.pictures, baseline_row, cap_rows);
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
  if (d.half && d.shadow != Shadow::none) throw Error("a shadow needs full blocks (--pixels full)");
  // A tall font stands on the window's bottom; its descenders are fitted in.
  d.ascent = std::min(font.ascent, window_rows(d)) + options.shift.value_or(0);
  // Half blocks: the baseline falls inside a text row unless the ascent is even.
  if (d.half && !options.shift && d.ascent % 2 != 0) ++d.ascent;

  const int caps = std::min(capital_height(font), d.ascent), weight = stem_weight(font);
  std::map<char32_t, BitmapGlyph> glyphs = font.glyphs;
  if (options.small_capitals)
    for (char32_t c = U'a'; c <= U'z'; ++c)
      if (auto capital = font.glyphs.find(c - 32); capital != font.glyphs.end())
        glyphs[c] = fit_height(capital->second, caps, caps - 1);
  SourcePictures out;
  for (const auto& [ch, glyph] : glyphs) {
    // With small capitals, accented lower-case letters are composed from them.
    auto parts = decompose(ch);
    if (options.small_capitals && ((parts && parts->base >= U'a' && parts->base <= U'z') || ch == U'æ'))
      continue;
    // An accented letter whose mark rises above the half-block window would
    // lose rows of its letter to make room; composing keeps the letter as it is.
    if (d.half && parts && reaches_above(glyph, d.ascent)) {
      std::string text;
      core::append_utf8(text, ch);
      out.notes.push_back(text + ": the source's rises above the six rows; composed instead");
      continue;
    }
    std::vector<PixelRow> window = place(glyph, d);
    // Strokes are kept against the source's own glyph: a small capital's is its capital.
    if (keeps_strokes(ch)) {
      auto source = font.glyphs.find(options.small_capitals && ch >= U'a' && ch <= U'z' ? ch - 32 : ch);
      if (source != font.glyphs.end() && lost_strokes(source->second.pixels, window, pixel_cell) > 0)
        out.lost_strokes += ch;
    }
    out.pictures[ch] = draw(window, d);
  }
  // A source whose smiling face is smaller than its filled one gets the
  // outline of the filled face instead, so that the two match.
  auto face = font.glyphs.find(U'☺'), filled = font.glyphs.find(U'☻');
  if (face != font.glyphs.end() && filled != font.glyphs.end() &&
      ink_rows(face->second) < ink_rows(filled->second)) {
    out.pictures[U'☺'] = draw(place(outline_face(filled->second), d), d);
    out.notes.push_back("☺: the outline of the source's ☻, which is larger than its ☺");
  }
  if (!options.drawings.empty())
    for (const auto& [ch, rows] : read_drawings(options.drawings, DrawingKind::pixels).by_character) {
      // Drawn in the pixel window itself: its rows, from its top down.
      if (static_cast<int>(rows.size()) != window_rows(d))
        throw Error(drawing_fault(options, ch,
                                  "has " + std::to_string(rows.size()) +
                                      " pixel rows; the font's window has " +
                                      std::to_string(window_rows(d))));
      BitmapGlyph g;
      g.top = d.ascent;
      g.advance = static_cast<int>(rows[0].size());
      for (const Row& r : rows) {
        PixelRow row;
        for (char32_t c : r) row.push_back(c == U'#');
        g.pixels.push_back(std::move(row));
      }
      out.drawings[ch] = draw(place(g, d), d);
    }
  out.marks = {d.half ? MarkStyle::Kind::half : MarkStyle::Kind::full, d.ink, d.columns};
  if (d.shadow != Shadow::none)
    out.redraw = [d](const Picture& p) {
      // The ink cells give back the pixels; the shadow is cast from them anew.
      std::vector<PixelRow> pixels;
      for (const Row& r : p.rows) {
        PixelRow row;
        for (std::size_t x = 0; x < r.size(); x += static_cast<std::size_t>(d.columns))
          row.push_back(r[x] == d.ink);
        pixels.push_back(std::move(row));
      }
      std::size_t width = 0;
      for (const PixelRow& r : pixels) width = std::max(width, r.size());
      for (PixelRow& r : pixels) r.resize(width, false);
      return draw(pixels, d);
    };
  out.fallback = [d, caps, weight](char32_t ch) -> std::optional<Picture> {
    auto glyph = fallback_bitmap(ch, caps, weight);
    if (!glyph) return std::nullopt;
    return draw(place(*glyph, d), d);
  };
  return out;
}

}  // namespace fontsmith
