// The full-width road for FIGlet fonts: the line's characters and their
// pictures, broken into banners by the standard's word wrapping, each banner
// composed row by row in reading order and placed in the width.
#include "cli/fig_banner.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ascii.hpp"
#include "core/cp437.hpp"

namespace cli {
namespace {

// Draws one line of text with a FIGlet font, as one or more banners stacked down the page.
// fig_line has letters_of decode the text and pair each character with its picture, broken split
// those letters into banners that fit, and indent_for place each banner before its rows go to the
// output. Pictures stand side by side at full width without overlap, so a banner's width is the
// plain sum that width_of takes. The letters only point at their pictures.
constexpr char32_t kTab = U'\t';
constexpr char32_t kBlank = U' ';

struct Letter {
  char32_t ch;
  const fonts::FigGlyph* glyph;
};
using Letters = std::vector<Letter>;

bool is_control(char32_t ch) {
  return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

Letters letters_of(const fonts::FigFont& font, std::string_view font_name, std::string_view utf8, bool upper,
                   Warnings& warnings) {
  Letters letters;
  letters.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t ch = core::next_utf8(utf8, pos);
    // This must come before the control test, which would otherwise drop the tab with a warning.
    if (ch == kTab) ch = kBlank;
    if (is_control(ch)) {
      warnings.control(ch);
      continue;
    }
    // Only ASCII letters change case, and they do so before the lookup, so the font needs a
    // picture for the capital alone.
    if (upper && ch < 0x80) ch = static_cast<unsigned char>(core::ascii_upper(static_cast<char>(ch)));
    const fonts::FigGlyph* glyph = font.glyph(ch);
    if (!glyph) {
      warnings.no_picture(ch, font_name);
      continue;
    }
    letters.push_back({ch, glyph});
  }
  return letters;
}

int width_of(const Letters& letters) {
  int w = 0;
  for (const Letter& l : letters) w += l.glyph->width();
  return w;
}

// The standard's word wrapping: a banner takes letters while they fit; the
// blanks where a line breaks are dropped, those that begin the text are kept.
std::vector<Letters> broken(const Letters& letters, int limit) {
  // With limit 10, letters 4 wide and blanks 2, "a bc" reaches width 10 after b. c does not fit,
  // so "a" becomes a banner, b moves on at width 4, and c then joins it.
  std::vector<Letters> banners;
  Letters current;
  int width = 0;
  bool after_break = false;
  const auto finish = [&] {
    while (!current.empty() && current.back().ch == kBlank) current.pop_back();
    banners.push_back(std::move(current));
    current.clear();
    width = 0;
    after_break = true;
  };
  for (std::size_t i = 0; i < letters.size();) {
    const Letter& l = letters[i];
    if (after_break && current.empty() && l.ch == kBlank) {
      ++i;
      continue;
    }
    const int w = l.glyph->width();
    // An empty banner takes any letter, however wide, or the loop would never get past one wider
    // than the limit.
    if (current.empty() || width + w <= limit) {
      current.push_back(l);
      width += w;
      ++i;
      // A character wider than a whole line stands alone.
      if (width > limit) finish();
      continue;
    }
    // The index stays put, so the next turn meets this blank at the start of a banner and skips
    // it.
    if (l.ch == kBlank) {
      finish();
      continue;
    }
    // Break at the last blank that follows some ink; what follows it moves on.
    auto blank =
        std::find_if(current.rbegin(), current.rend(), [](const Letter& x) { return x.ch == kBlank; });
    const bool ink_before =
        blank != current.rend() &&
        std::any_of(std::next(blank), current.rend(), [](const Letter& x) { return x.ch != kBlank; });
    // With no blank after ink to break at, the word is split between letters and this one is tried
    // again on a fresh banner.
    if (!ink_before) {
      finish();
      continue;
    }
    // base() points one past the blank, so rest starts after it while the erase below includes it.
    // The copy must come first, as the erase destroys those letters.
    Letters rest(blank.base(), current.end());
    current.erase(std::prev(blank.base()), current.end());
    finish();
    rest.erase(rest.begin(),
               std::find_if(rest.begin(), rest.end(), [](const Letter& x) { return x.ch != kBlank; }));
    current = std::move(rest);
    width = width_of(current);
  }
  // A text with no letters still gives one empty banner, so it takes up the font's full height.
  if (!current.empty() || banners.empty()) finish();
  return banners;
}

// In a width of 80, a banner of 30 is indented 25 when centred and 49 at the right, where the last
// column stays free. One too wide starts at 0.
int indent_for(Placement placement, int banner_width, int width) {
  switch (placement) {
    case Placement::centre:
      return std::max((width - banner_width) / 2, 0);
    case Placement::right:
      return std::max(width - 1 - banner_width, 0);
    case Placement::left:
      break;
  }
  return 0;
}

}  // namespace

void fig_line(const fonts::FigFont& font, std::string_view font_name, std::string_view utf8, bool upper,
              const FigLayout& layout, Warnings& warnings, Output& out) {
  const bool right_to_left = font.direction == fonts::PrintDirection::right_to_left;
  const Placement placement = layout.placement.value_or(right_to_left ? Placement::right : Placement::left);
  std::vector<std::u32string> rows(static_cast<std::size_t>(font.height));
  for (Letters& banner : broken(letters_of(font, font_name, utf8, upper, warnings), layout.width - 1)) {
    // Letters are reversed only after breaking, so the first words read stay in the first banner.
    if (right_to_left) std::reverse(banner.begin(), banner.end());
    std::size_t banner_width = 0;
    for (int r = 0; r < font.height; ++r) {
      std::u32string& row = rows[static_cast<std::size_t>(r)];
      row.clear();
      for (const Letter& l : banner) row += l.glyph->row(r);
      std::replace(row.begin(), row.end(), fonts::kHardblank, kBlank);
      banner_width = std::max(banner_width, row.size());
    }
    const std::u32string indent(
        static_cast<std::size_t>(indent_for(placement, static_cast<int>(banner_width), layout.width)),
        kBlank);
    for (const std::u32string& row : rows) out.unicode_line(indent.empty() ? row : indent + row);
  }
}

bool has_ink(const fonts::FigFont& font) {
  for (const char32_t ch : font.codes()) {
    // The dereference relies on codes() listing only characters that have a picture.
    const fonts::FigGlyph& g = *font.glyph(ch);
    for (int r = 0; r < g.height(); ++r)
      for (const char32_t c : g.row(r))
        if (c != kBlank && c != fonts::kHardblank) return true;
  }
  return false;
}

}  // namespace cli
