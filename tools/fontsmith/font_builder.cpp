// Filling every code of a font file. A missing lower-case letter takes its
// capital, since the program upper-cases what is typed; accented letters are
// composed; whatever is left comes from the fallback bitmaps.
#include "font_builder.hpp"

#include <cmath>
#include <functional>
#include <map>

#include "compose.hpp"
#include "core/cp437.hpp"
#include "error.hpp"

namespace fontsmith {

std::string describe_code(int code) {
  char32_t ch = core::cp437_to_unicode(static_cast<std::uint8_t>(code));
  std::string text = "code " + std::to_string(code) + " ";
  core::append_utf8(text, ch);
  char hex[16];
  std::snprintf(hex, sizeof hex, " (U+%04X)", static_cast<unsigned>(ch));
  return text + hex;
}

Picture sample_picture(const std::array<Picture, kLastCode + 1>& pictures) {
  Picture sample;
  for (char c : {'A', 'B', 'C'}) {
    Picture wider = beside(sample, pictures[static_cast<unsigned char>(c)]);
    if (wider.width() > kSampleWidth && c != 'A') break;
    sample = wider;
  }
  int margin = std::max(0, (kSampleWidth - sample.width()) / 2);
  for (Row& r : sample.rows) r.insert(0, static_cast<std::size_t>(margin), U' ');
  return sample;
}

namespace {

class Filler {
 public:
  Filler(const SourcePictures& source, const std::u32string& compose, std::vector<std::string>& notes)
      : source_(source), compose_(compose), notes_(notes) {}

  // The picture for a character, by the first way that gives one with ink.
  std::optional<Picture> find(char32_t ch, int depth = 0) {
    if (auto drawn = source_.drawings.find(ch); drawn != source_.drawings.end()) return drawn->second;
    auto own = source_.pictures.find(ch);
    auto d = decompose(ch);
    bool wanted = compose_.find(ch) == std::u32string::npos;
    if (own != source_.pictures.end() && own->second.has_ink() && wanted && !same_as_base(own->second, d) &&
        !is_self_picture(own->second, ch))
      return own->second;
    if (depth > 2) return std::nullopt;
    if (d) {
      if (auto base = find(d->base, depth + 1)) {
        note(ch, "composed from its letter and mark");
        return compose(*base, d->mark, source_.marks);
      }
    }
    if (ch == U'Æ' || ch == U'æ') {
      char32_t a = ch == U'Æ' ? U'A' : U'a', e = ch == U'Æ' ? U'E' : U'e';
      auto first = find(a, depth + 1), second = find(e, depth + 1);
      if (first && second) {
        note(ch, "joined from its two letters");
        return ligature(*first, *second);
      }
    }
    if (ch >= U'a' && ch <= U'z') {
      if (auto capital = find(ch - 32, depth + 1)) {
        note(ch, "the capital's picture");
        return capital;
      }
    }
    if (source_.fallback)
      if (auto p = source_.fallback(ch)) {
        note(ch, "drawn from the fallbacks");
        return p;
      }
    return std::nullopt;
  }

 private:
  // Some sources draw an accented letter exactly as its base letter; the mark is wanted.
  bool same_as_base(const Picture& p, const std::optional<Decomposition>& d) const {
    if (!d) return false;
    auto base = source_.pictures.find(d->base);
    return base != source_.pictures.end() && base->second == p;
  }

  void note(char32_t ch, const std::string& how) {
    std::string text;
    core::append_utf8(text, ch);
    notes_.push_back(text + ": " + how);
  }

  const SourcePictures& source_;
  const std::u32string& compose_;
  std::vector<std::string>& notes_;
};

double average_capital_width(const std::array<Picture, kLastCode + 1>& pictures) {
  double sum = 0;
  for (int c = 'A'; c <= 'Z'; ++c) sum += pictures[static_cast<std::size_t>(c)].width();
  return sum / 26;
}

}  // namespace

BuiltFont build_font(const SourcePictures& source, const ConvertOptions& options) {
  BuiltFont font;
  font.notes = source.notes;
  Filler filler(source, options.compose, font.notes);
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    if (code == ' ' || code == kSampleCode) continue;
    char32_t ch = core::cp437_to_unicode(static_cast<std::uint8_t>(code));
    std::optional<Picture> p = filler.find(ch);
    if (!p) {
      font.notes.push_back(describe_code(code) + ": nothing to draw it from; left blank");
      p = Picture{};
    }
    if (source.redraw) p = source.redraw(*p);
    ensure_spacing(*p, options.spacing);
    font.pictures[static_cast<std::size_t>(code)] = *p;
  }

  // The blank: the source's own width, but never narrower than half a capital.
  int space = 0;
  if (auto it = source.pictures.find(U' '); it != source.pictures.end()) space = it->second.width();
  int sensible = std::max(2, static_cast<int>(std::lround(average_capital_width(font.pictures) / 2)));
  space = options.space.value_or(std::max(space, sensible));
  Picture blank;
  for (Row& r : blank.rows) r = Row(static_cast<std::size_t>(space), U' ');
  font.pictures[' '] = blank;

  font.pictures[kSampleCode] = sample_picture(font.pictures);

  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    auto own = source.pictures.find(c);
    font.source_capitals +=
        source.drawings.count(c) > 0 ||
        (own != source.pictures.end() && own->second.has_ink() && !is_self_picture(own->second, c));
  }

  // Our own drawings replace what fitting lost.
  std::string names;
  for (char32_t c : source.lost_strokes)
    if (!source.drawings.count(c)) core::append_utf8(names.append(names.empty() ? "" : " "), c);
  if (!names.empty())
    font.warnings.push_back("no choice of rows keeps every horizontal stroke of the source in " + names);
  names.clear();
  for (char32_t c : source.lost_rows)
    if (!source.drawings.count(c)) core::append_utf8(names.append(names.empty() ? "" : " "), c);
  if (!names.empty())
    font.warnings.push_back("fitting into six rows takes from " + names +
                            " a row of the source that no neighbour repeats (their strokes are kept)");

  for (int code = kFirstCode; code <= kLastCode; ++code)
    if (font.pictures[static_cast<std::size_t>(code)].width() > kRowLimit)
      throw Error(describe_code(code) + " is " +
                  std::to_string(font.pictures[static_cast<std::size_t>(code)].width()) +
                  " columns wide; a row holds at most 79");
  return font;
}

}  // namespace fontsmith
