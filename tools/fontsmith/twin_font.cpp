// Building and writing a font's FIGfont twin. A FIGfont lists the characters
// 32-126 and the seven German letters first, in that order, then any other
// by its code; each row ends with an end mark, the last row with two.
#include "twin_font.hpp"

#include <algorithm>
#include <map>

#include "core/cp437.hpp"
#include "error.hpp"
#include "font_builder.hpp"
#include "fonts/field_reader.hpp"
#include "picture_finder.hpp"

namespace fontsmith {
namespace {

constexpr std::u32string_view kGerman = U"ÄÖÜäöüß";

// The capitals' usual bottom row, counted from 1 at the top.
int capitals_baseline(const std::map<char32_t, Picture>& pictures) {
  std::map<int, int> bottoms;
  for (char32_t c = U'A'; c <= U'Z'; ++c)
    if (auto it = pictures.find(c); it != pictures.end())
      for (int r = kRows - 1; r >= 0; --r)
        if (row_has_ink(it->second.rows[static_cast<std::size_t>(r)])) {
          ++bottoms[r + 1];
          break;
        }
  if (bottoms.empty()) return kRows;
  return std::max_element(bottoms.begin(), bottoms.end(),
                          [](auto& a, auto& b) { return a.second < b.second; })
      ->first;
}

// A cell of the font's pictures that is no character it draws with, or the
// blank where the choices end in it.
char32_t free_cell(const std::map<char32_t, Picture>& pictures, std::u32string_view choices) {
  for (char32_t choice : choices) {
    if (choice == U' ') return choice;
    bool used = false;
    for (const auto& [ch, p] : pictures)
      for (const Row& r : p.rows) used = used || r.find(choice) != Row::npos;
    if (!used) return choice;
  }
  throw Error("every character that could stand for the font's hardblank is drawn with");
}

}  // namespace

TwinFont build_twin(const SourcePictures& source, const ConvertOptions& options, const Picture& blank) {
  TwinFont twin;
  PictureFinder finder(source, options.compose, twin.notes, true);
  std::u32string wanted(kTwinLetters);
  for (const auto& [ch, p] : source.pictures) wanted += ch;
  for (const auto& [ch, p] : source.drawings) wanted += ch;
  const auto drawn = [&](char32_t ch) {
    return source.pictures.count(ch) > 0 || source.drawings.count(ch) > 0;
  };
  if (drawn(U'Б')) wanted += kCyrillicLetters;
  if (drawn(U'Δ')) wanted += kGreekLetters;
  for (int code = kFirstCode; code <= kLastCode; ++code)
    wanted += core::cp437_to_unicode(static_cast<std::uint8_t>(code));
  for (char32_t c = U'!'; c <= U'~'; ++c) wanted += c;
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  for (char32_t ch : wanted) {
    if (ch == U' ' || ch < 0x20 || ch == 0x7F || ch == kHardblank) continue;
    std::optional<Picture> p = finder.find(ch);
    if (!p || !p->has_ink()) continue;
    // The source's own pictures keep their columns; what is made for the
    // font ends in its spacing, as in the font data file.
    if (!finder.own()) {
      if (source.redraw) p = source.redraw(*p);
      ensure_spacing(*p, options.spacing);
    }
    square(*p);
    twin.pictures[ch] = std::move(*p);
  }
  auto space = source.pictures.find(U' ');
  twin.pictures[U' '] = options.twin_pictures && space != source.pictures.end() ? space->second : blank;
  twin.baseline = capitals_baseline(twin.pictures);
  return twin;
}

SourcePictures dat_pictures(const std::string& bytes) {
  fonts::FieldReader reader(bytes);
  SourcePictures out;
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    Picture p;
    for (Row& r : p.rows) {
      auto field = reader.read_field();
      if (!field) throw Error("the font data file ends before code " + std::to_string(code));
      for (unsigned char b : *field) r += core::cp437_to_unicode(b);
    }
    square(p);
    if (code != kSampleCode && (p.has_ink() || code == ' '))
      out.pictures[core::cp437_to_unicode(static_cast<std::uint8_t>(code))] = std::move(p);
  }
  // Marks drawn in the capitals' own manner.
  std::map<char32_t, int> cells;
  for (char32_t c = U'A'; c <= U'Z'; ++c)
    if (auto it = out.pictures.find(c); it != out.pictures.end())
      for (const Row& r : it->second.rows)
        for (char32_t x : r)
          if (is_ink(x)) ++cells[x];
  if (cells.count(U'▀') || cells.count(U'▄')) {
    out.marks.kind = MarkStyle::Kind::half;
  } else if (!cells.empty()) {
    const char32_t most = std::max_element(cells.begin(), cells.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                          })->first;
    if (most == U'█' || most == U'▓' || most == U'▒' || most == U'░' || most == U'■')
      out.marks = {MarkStyle::Kind::full, most, 1};
  }
  return out;
}

TwinFile twin_file(const TwinFont& font) {
  TwinFile file;
  for (const auto& [ch, p] : font.pictures)
    for (const Row& r : p.rows)
      for (char32_t c : r) file.toilet = file.toilet || (c >= 0x80 && c != kHardblank);
  // Any printable ASCII character may be the hardblank; a font drawn with
  // all of them (each letter in a ring) takes DEL, as bubble.flf does.
  const char32_t hard = free_cell(font.pictures, U"$#%&~^`|*+=<>?!;:,.-_[]{}()0123456789\u007F ");
  int widest = 0;
  std::size_t tagged = 0;
  for (const auto& [ch, p] : font.pictures) {
    widest = std::max(widest, p.width());
    const bool required = (ch >= 32 && ch <= 126) || kGerman.find(ch) != std::u32string_view::npos;
    tagged += !required;
  }
  // As high as the rows its pictures draw in: a source of fewer rows keeps
  // its height unless a letter made for the twin needs more.
  int first = kRows, last = -1;
  for (const auto& [ch, p] : font.pictures)
    for (int r = 0; r < kRows; ++r)
      if (std::any_of(p.rows[static_cast<std::size_t>(r)].begin(), p.rows[static_cast<std::size_t>(r)].end(),
                      [](char32_t c) { return c != U' '; })) {
        first = std::min(first, r);
        last = std::max(last, r);
      }
  if (last < first) first = 0, last = kRows - 1;
  const int height = last - first + 1;
  std::string& out = file.bytes;
  out += file.toilet ? "tlf2a" : "flf2a";
  core::append_utf8(out, hard);
  out += " " + std::to_string(height) + " " + std::to_string(std::clamp(font.baseline - first, 1, height)) +
         " " + std::to_string(widest + 2) + " " + std::to_string(font.layout.old_layout) + " " +
         std::to_string(font.comments.size()) + " 0 " + std::to_string(font.layout.full_layout) + " " +
         std::to_string(tagged) + "\n";
  for (const std::string& line : font.comments) out += line + "\n";
  const auto glyph = [&](const Picture* p) {
    // The end mark: a character the picture is not drawn with (toilet
    // takes one anywhere in a row for an end mark).
    char32_t mark = U'@';
    for (const char32_t choice : std::u32string_view(U"@#%&*+=~")) {
      mark = choice;
      if (choice == hard) continue;
      bool used = false;
      if (p)
        for (const Row& r : p->rows) used = used || r.find(choice) != Row::npos;
      if (!used) break;
    }
    for (int i = first; i <= last; ++i) {
      if (p)
        for (char32_t c : p->rows[static_cast<std::size_t>(i)])
          core::append_utf8(out, c == kHardblank ? hard : c);
      core::append_utf8(out, mark);
      if (i == last) core::append_utf8(out, mark);
      out += "\n";
    }
  };
  const auto find = [&](char32_t ch) -> const Picture* {
    auto it = font.pictures.find(ch);
    return it == font.pictures.end() ? nullptr : &it->second;
  };
  for (char32_t ch = 32; ch <= 126; ++ch) glyph(find(ch));
  for (char32_t ch : kGerman) glyph(find(ch));
  for (const auto& [ch, p] : font.pictures) {
    if ((ch >= 32 && ch <= 126) || kGerman.find(ch) != std::u32string_view::npos) continue;
    char tag[32];
    std::snprintf(tag, sizeof tag, "%u  U+%04X\n", static_cast<unsigned>(ch), static_cast<unsigned>(ch));
    out += tag;
    glyph(&p);
  }
  return file;
}

}  // namespace fontsmith
