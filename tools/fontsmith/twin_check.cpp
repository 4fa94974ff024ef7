// The twin's checks, on the pictures as the program's own FIGfont reader
// gives them.
#include "twin_check.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/cp437.hpp"
#include "fonts/fig_reader.hpp"
#include "twin_font.hpp"

namespace fontsmith {
namespace {

std::string named(char32_t ch) {
  std::string text = "'";
  core::append_utf8(text, ch);
  char hex[16];
  std::snprintf(hex, sizeof hex, "' (U+%04X)", static_cast<unsigned>(ch));
  return text + hex;
}

// The last row holding a cell that is neither blank nor hardblank; -1 for none.
int last_ink_row(const fonts::FigGlyph& g) {
  int last = -1;
  for (int r = 0; r < g.height(); ++r)
    for (const char32_t c : g.row(r))
      if (c != U' ' && c != fonts::kHardblank) last = r;
  return last;
}

}  // namespace

std::vector<std::string> check_twin(const std::string& bytes) {
  std::vector<std::string> faults;
  const fonts::FigResult read = fonts::read_fig_font(bytes);
  if (!read.font) return {"not a readable FIGlet or TOIlet font: " + read.problem};
  const fonts::FigFont& font = *read.font;
  std::u32string wanted(kTwinLetters);
  for (char32_t c = U'!'; c <= U'~'; ++c) wanted += c;
  for (const char32_t ch : wanted) {
    const fonts::FigGlyph* g = font.glyph(ch);
    if (!g || last_ink_row(*g) < 0) faults.push_back(named(ch) + " has no picture");
  }
  for (const char32_t ch : font.codes()) {
    const fonts::FigGlyph& g = *font.glyph(ch);
    for (int r = 1; r < g.height(); ++r)
      if (g.row(r).size() != g.row(0).size()) {
        faults.push_back(named(ch) + ": its rows differ in width");
        break;
      }
  }
  // As check asks of a font data file: letters and digits no hand draws
  // with a descender end on the row most capitals end on.
  constexpr std::u32string_view kOnTheLine = U"ABCDEFGHIKLMNOPRSTUVWX0123456789aceimnorsuvwx";
  std::array<int, 64> ends{};
  for (char32_t c = U'A'; c <= U'Z'; ++c)
    if (const fonts::FigGlyph* g = font.glyph(c); g && last_ink_row(*g) >= 0 && last_ink_row(*g) < 64)
      ++ends[static_cast<std::size_t>(last_ink_row(*g))];
  const int baseline = static_cast<int>(std::max_element(ends.begin(), ends.end()) - ends.begin());
  if (ends[static_cast<std::size_t>(baseline)] > 0)
    for (const char32_t ch : kOnTheLine)
      if (const fonts::FigGlyph* g = font.glyph(ch);
          g && last_ink_row(*g) >= 0 && last_ink_row(*g) != baseline)
        faults.push_back(named(ch) + " ends on row " + std::to_string(last_ink_row(*g) + 1) +
                         ", the capitals' baseline is row " + std::to_string(baseline + 1));
  return faults;
}

}  // namespace fontsmith
