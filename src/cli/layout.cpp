// Greedy wrapping by the widest row: a banner takes words while every one of
// its six rows still fits; the rows' widths come from the font's measures, so
// a candidate is tried in constant time.
#include "cli/layout.hpp"

#include <algorithm>

#include "banner/output_file.hpp"
#include "banner/placement.hpp"
#include "banner/renderer.hpp"
#include "core/cp437.hpp"

namespace cli {
namespace {

using Widths = std::array<int, 7>;  // rows 1..6

Widths measure(const fonts::Font& font, std::string_view codes) {
  Widths w{};
  for (const char c : codes) {
    const auto& g = font.widths[static_cast<unsigned char>(c)];
    for (int r = 1; r <= 6; ++r) w[r] += g[r];
  }
  return w;
}

bool fits(const Widths& a, const Widths& b, int limit) {
  for (int r = 1; r <= 6; ++r)
    if (a[r] + b[r] > limit) return false;
  return true;
}

void add(Widths& a, const Widths& b) {
  for (int r = 1; r <= 6; ++r) a[r] += b[r];
}

int offset_for(int banner_width, const Layout& layout) {
  switch (layout.placement) {
    case Placement::centre:
      return banner::moved_offset(0, banner_width, banner::Move::centre, layout.width);
    case Placement::right:
      // Rows end at column width - 1: an indentation of width - 1 - banner_width.
      return std::max(layout.width - banner_width, 0);
    case Placement::left:
      break;
  }
  return 0;
}

// Builds up banners and hands each finished one on as save bytes.
class Banners {
 public:
  Banners(const fonts::Font& font, const Layout& layout, std::string& out)
      : font_(font), layout_(layout), limit_(layout.width - 1), out_(out) {}

  bool fits_with(const Widths& w) const { return fits(current_w_, w, limit_); }
  bool empty() const { return current_.empty(); }
  void add_text(std::string_view codes, const Widths& w) {
    current_ += codes;
    add(current_w_, w);
  }
  void finish() {
    ++finished_;
    const banner::BuiltRows built = banner::build_rows(*font_.table, fonts::kSlot, current_, limit_);
    const int banner_width = std::max(built.last_width, 0);
    out_ += banner::banner_bytes(built.rows, current_.empty(), offset_for(banner_width, layout_),
                                 layout_.separator);
    current_.clear();
    current_w_ = Widths{};
  }
  int limit() const { return limit_; }
  int finished() const { return finished_; }

 private:
  const fonts::Font& font_;
  const Layout& layout_;
  int limit_;
  std::string& out_;
  std::string current_;
  Widths current_w_{};
  int finished_ = 0;
};

// A word wider than a banner: as many characters as fit on each banner.
void break_word(Banners& banners, const fonts::Font& font, std::string_view word, Warnings& warnings) {
  for (const char c : word) {
    const Widths w = measure(font, std::string_view(&c, 1));
    if (!fits(Widths{}, w, banners.limit())) {
      warnings.too_wide(core::cp437_to_unicode(static_cast<unsigned char>(c)), banners.limit());
      continue;
    }
    if (!banners.fits_with(w)) banners.finish();
    banners.add_text(std::string_view(&c, 1), w);
  }
}

}  // namespace

void line_bytes(const fonts::Font& font, std::string_view codes, const Layout& layout, Warnings& warnings,
                std::string& out) {
  Banners banners(font, layout, out);
  // The whole line in one banner, the usual case.
  const Widths all = measure(font, codes);
  if (banners.fits_with(all)) {
    banners.add_text(codes, all);
    banners.finish();
    return;
  }
  // Leading blanks stay with the first word; later blank runs are the break points.
  std::size_t pos = 0;
  bool first = true;
  while (pos < codes.size()) {
    std::size_t word_start = codes.find_first_not_of(' ', pos);
    if (word_start == std::string_view::npos) word_start = codes.size();
    std::size_t word_end = codes.find(' ', word_start);
    if (word_end == std::string_view::npos) word_end = codes.size();
    const std::string_view gap = codes.substr(pos, word_start - pos);
    const std::string_view word = codes.substr(word_start, word_end - word_start);
    pos = word_end;
    const Widths gap_w = measure(font, gap);
    const Widths word_w = measure(font, word);
    Widths both = gap_w;
    add(both, word_w);
    const bool after_break = !first && banners.empty();
    first = false;
    if (!after_break && banners.fits_with(both)) {
      banners.add_text(gap, gap_w);
      banners.add_text(word, word_w);
      continue;
    }
    if (word.empty()) continue;  // blanks at the end that do not fit
    if (!banners.empty()) banners.finish();
    if (banners.fits_with(word_w))
      banners.add_text(word, word_w);
    else
      break_word(banners, font, word, warnings);
  }
  // A line of which nothing could be drawn still gives its empty line.
  if (!banners.empty() || banners.finished() == 0) banners.finish();
}

void text_bytes(const fonts::Font& font, std::string_view font_name, std::string_view utf8, bool upper,
                const Layout& layout, Warnings& warnings, std::string& out) {
  line_bytes(font, to_codes(utf8, upper, font, font_name, warnings), layout, warnings, out);
}

}  // namespace cli
