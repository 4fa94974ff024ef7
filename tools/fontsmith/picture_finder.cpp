// A missing lower-case letter takes its capital, since the program
// upper-cases what is typed; accented letters are composed; whatever is left
// comes from the fallback bitmaps.
#include "picture_finder.hpp"

#include <array>
#include <utility>

#include "compose.hpp"
#include "core/cp437.hpp"

namespace fontsmith {
namespace {

// Some sources draw an accented letter exactly as its base letter; the mark is wanted.
bool same_as_base(const SourcePictures& source, const Picture& p, const std::optional<Decomposition>& d) {
  if (!d) return false;
  auto base = source.pictures.find(d->base);
  return base != source.pictures.end() && base->second == p;
}

// Letters without a mark to compose, drawn as the letters they are written
// as where a font lacks them: ß as ss, the thorn as P, the ordinals as
// their letter.
struct StandIn {
  char32_t ch;
  char32_t first, second;  // second 0: one letter
};
constexpr std::array<StandIn, 9> kStandIns = {{
    {U'ß', U's', U's'},
    {U'Œ', U'O', U'E'},
    {U'œ', U'o', U'e'},
    {U'Þ', U'P', 0},
    {U'þ', U'p', 0},
    {U'ª', U'a', 0},
    {U'º', U'o', 0},
    {U'µ', U'u', 0},
    {U'ı', U'i', 0},
}};

// Greek and Cyrillic letters of a Latin letter's shape (or of one another's),
// drawn as that letter where a font lacks them.
constexpr std::array<std::pair<char32_t, char32_t>, 41> kSameShape = {{
    {U'А', U'A'}, {U'В', U'B'}, {U'Е', U'E'}, {U'К', U'K'}, {U'М', U'M'}, {U'Н', U'H'}, {U'О', U'O'},
    {U'Р', U'P'}, {U'С', U'C'}, {U'Т', U'T'}, {U'Х', U'X'}, {U'Ѕ', U'S'}, {U'І', U'I'}, {U'Ј', U'J'},
    {U'а', U'a'}, {U'е', U'e'}, {U'о', U'o'}, {U'р', U'p'}, {U'с', U'c'}, {U'у', U'y'}, {U'х', U'x'},
    {U'ѕ', U's'}, {U'і', U'i'}, {U'ј', U'j'}, {U'Α', U'A'}, {U'Β', U'B'}, {U'Ε', U'E'}, {U'Ζ', U'Z'},
    {U'Η', U'H'}, {U'Ι', U'I'}, {U'Κ', U'K'}, {U'Μ', U'M'}, {U'Ν', U'N'}, {U'Ο', U'O'}, {U'Ρ', U'P'},
    {U'Τ', U'T'}, {U'Υ', U'Y'}, {U'Χ', U'X'}, {U'Γ', U'Г'}, {U'Π', U'П'}, {U'Φ', U'Ф'},
}};

// The capital of a small Greek or Cyrillic letter, if it is one.
std::optional<char32_t> greek_or_cyrillic_capital(char32_t ch) {
  if (ch >= 0x430 && ch <= 0x44F) return ch - 0x20;
  if (ch >= 0x450 && ch <= 0x45F) return ch - 0x50;
  if (ch == U'ς') return U'Σ';
  if (ch >= 0x3B1 && ch <= 0x3C9) return ch - 0x20;
  return std::nullopt;
}

}  // namespace

std::optional<Picture> PictureFinder::find(char32_t ch, int depth) {
  if (depth == 0) own_ = false;
  if (auto drawn = source_.drawings.find(ch); drawn != source_.drawings.end()) return drawn->second;
  auto own = source_.pictures.find(ch);
  auto d = further_ ? decompose_further(ch) : decompose(ch);
  bool wanted = compose_.find(ch) == std::u32string::npos;
  if (own != source_.pictures.end() && own->second.has_ink() && wanted &&
      !same_as_base(source_, own->second, d) && !is_self_picture(own->second, ch)) {
    own_ = depth == 0;
    return own->second;
  }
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
  if (further_)
    if (auto p = stand_in(ch, depth)) return p;
  if (further_)
    for (const auto& [letter, shape] : kSameShape)
      if (letter == ch)
        if (auto p = find(shape, depth + 1)) {
          note(ch, "drawn as the letter of its shape");
          return p;
        }
  if (auto capital = greek_or_cyrillic_capital(ch); further_ && capital)
    if (auto p = find(*capital, depth + 1)) {
      note(ch, "the capital's picture");
      return p;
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

std::optional<Picture> PictureFinder::stand_in(char32_t ch, int depth) {
  for (const StandIn& s : kStandIns) {
    if (s.ch != ch) continue;
    auto first = find(s.first, depth + 1);
    if (!first) return std::nullopt;
    if (!s.second) {
      note(ch, "drawn as the letter it stands for");
      return first;
    }
    auto second = find(s.second, depth + 1);
    if (!second) return std::nullopt;
    note(ch, "joined from the two letters it is written as");
    return ch == U'ß' ? beside(*first, *second) : ligature(*first, *second);
  }
  return std::nullopt;
}

void PictureFinder::note(char32_t ch, const std::string& how) {
  std::string text;
  core::append_utf8(text, ch);
  notes_.push_back(text + ": " + how);
}

}  // namespace fontsmith
