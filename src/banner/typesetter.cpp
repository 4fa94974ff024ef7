// Breaking lines: a letter that would make the banner wider than the width
// ends it. The banner breaks at its last run of blanks after some ink, those
// blanks dropped and the word after them carried over; a banner without one
// breaks before the letter. A letter wider than a whole banner stands whole
// on a line of its own, so that nothing is cut or lost.
#include "banner/typesetter.hpp"

#include <utility>

namespace banner {
namespace {

constexpr char32_t kBlank = U' ';

}  // namespace

Typesetter::Typesetter(const fonts::FigFont& font, const Setting& setting, Sink sink)
    : font_(font),
      limit_(setting.width - 1),
      sink_(std::move(sink)),
      line_(font.height, setting.fitting),
      scratch_(font.height, setting.fitting) {}

void Typesetter::add(char32_t ch, std::int32_t letter) {
  // A character the font lacks is set as a picture of no columns, as figlet
  // sets it: the letters on either side of it are fitted, not smushed.
  static const fonts::FigGlyph kNoPicture;
  const fonts::FigGlyph* glyph = font_.glyph(ch);
  put(Placed{ch, letter, glyph ? glyph : &kNoPicture});
}

void Typesetter::add(char32_t ch, std::int32_t letter, const fonts::FigGlyph& picture) {
  put(Placed{ch, letter, &picture});
}

void Typesetter::put(const Placed& p) {
  const bool blank = p.ch == kBlank;
  if (blank && dropping_blanks_) return;
  dropping_blanks_ = false;
  const int overlap = line_.overlap(*p.glyph, blank);
  if (!line_.empty() && line_.width_with(*p.glyph, overlap) > limit_) return overflow(p);
  line_.add(*p.glyph, blank, p.letter, overlap);
  placed_.push_back(p);
  if (line_.width() > limit_) emit(placed_.size());
}

void Typesetter::overflow(const Placed& p) {
  // The last run of blanks that follows some ink: [run_start, run_end).
  std::size_t run_end = placed_.size();
  while (run_end > 0 && placed_[run_end - 1].ch != kBlank) --run_end;
  std::size_t run_start = run_end;
  while (run_start > 0 && placed_[run_start - 1].ch == kBlank) --run_start;
  const bool can_break = run_end > 0 && run_start > 0;
  if (p.ch == kBlank) {
    emit(can_break && run_end == placed_.size() ? run_start : placed_.size());
    dropping_blanks_ = true;
    return;
  }
  if (!can_break) {
    emit(placed_.size());
    return put(p);
  }
  std::vector<Placed> carried(placed_.begin() + static_cast<std::ptrdiff_t>(run_end), placed_.end());
  emit(run_start);
  for (const Placed& c : carried) put(c);
  put(p);
}

void Typesetter::emit(std::size_t count) {
  if (count == placed_.size()) {
    line_.take(banner_);
  } else {
    scratch_.clear();
    for (std::size_t i = 0; i < count; ++i) {
      const Placed& c = placed_[i];
      const bool blank = c.ch == kBlank;
      scratch_.add(*c.glyph, blank, c.letter, scratch_.overlap(*c.glyph, blank));
    }
    scratch_.take(banner_);
  }
  sink_(banner_);
  emitted_ = true;
  line_.clear();
  placed_.clear();
}

void Typesetter::end_line() {
  if (!placed_.empty() || !emitted_) emit(placed_.size());
  emitted_ = false;
  dropping_blanks_ = false;
}

}  // namespace banner
