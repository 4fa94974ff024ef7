// Fitting and smushing as the standard describes them. Per row, a letter may
// move into the line by the blanks at the line's end and at its own start,
// one more where the two sub-characters that would meet smush; the letter
// moves by the least of its rows. Hardblanks are ink while fitting.
#include "banner/line_fitting.hpp"

#include <algorithm>

#include "banner/smushing.hpp"

namespace banner {
namespace {

constexpr char32_t kBlank = U' ';

}  // namespace

int glyph_width(const fonts::FigGlyph& glyph) {
  return glyph.width();
}

FittedLine::FittedLine(int height, const Fitting& fitting)
    : height_(std::max(height, 0)),
      fitting_(fitting),
      rows_(static_cast<std::size_t>(height_)),
      trailing_(static_cast<std::size_t>(height_), 0),
      edges_(static_cast<std::size_t>(height_)) {}

void FittedLine::clear() {
  for (auto& row : rows_) row.clear();
  std::fill(trailing_.begin(), trailing_.end(), 0);
  width_ = 0;
  letters_ = 0;
  last_width_ = 0;
  ends_in_space_ = false;
}

char32_t FittedLine::glyph_at(const fonts::FigGlyph& glyph, int row, int column) const {
  if (row >= glyph.height()) return kBlank;
  const std::u32string_view text = glyph.row(row);
  const int at = fitting_.right_to_left ? glyph_width_ - 1 - column : column;
  return at < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(at)] : kBlank;
}

void FittedLine::measure(const fonts::FigGlyph& glyph) {
  measured_ = &glyph;
  glyph_width_ = glyph_width(glyph);
  for (int r = 0; r < height_; ++r) {
    RowEdges& e = edges_[static_cast<std::size_t>(r)];
    int first = 0;
    while (first < glyph_width_ && glyph_at(glyph, r, first) == kBlank) ++first;
    int last = glyph_width_ - 1;
    while (last >= first && glyph_at(glyph, r, last) == kBlank) --last;
    e.ink = first < glyph_width_;
    e.lead = first;
    e.trail = glyph_width_ - 1 - last;
  }
}

int FittedLine::overlap(const fonts::FigGlyph& glyph, bool is_space) {
  measure(glyph);
  const Spacing spacing = fitting_.mode.spacing;
  if (spacing == Spacing::full_width) return 0;
  if (fitting_.whole_spaces && (is_space || ends_in_space_)) return 0;
  // A letter less than two columns wide, or one after such a letter, is only fitted.
  const bool smushing =
      spacing == Spacing::smushing && !fitting_.letters_apart && glyph_width_ >= 2 && last_width_ >= 2;
  int most = glyph_width_;
  int line_trail = width_, glyph_lead = glyph_width_;  // the least of the rows with ink, for letters_apart
  for (int r = 0; r < height_; ++r) {
    const RowEdges& e = edges_[static_cast<std::size_t>(r)];
    const int trail = trailing_[static_cast<std::size_t>(r)];
    const bool line_ink = trail < width_;
    int amount = trail + e.lead;
    if (smushing && line_ink && e.ink) {
      const char32_t end =
          rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(width_ - 1 - trail)].ch;
      const char32_t start = glyph_at(glyph, r, e.lead);
      const bool rtl = fitting_.right_to_left;
      if (smushed(rtl ? start : end, rtl ? end : start, fitting_.mode.rules, rtl)) ++amount;
    }
    most = std::min(most, amount);
    if (line_ink) line_trail = std::min(line_trail, trail);
    if (e.ink) glyph_lead = std::min(glyph_lead, e.lead);
  }
  if (fitting_.letters_apart && line_trail < width_ && glyph_lead < glyph_width_)
    most = std::min(most, line_trail + glyph_lead - 1);
  return most;
}

int FittedLine::width_with(const fonts::FigGlyph& glyph, int overlap) const {
  return width_ + (measured_ == &glyph ? glyph_width_ : glyph_width(glyph)) - overlap;
}

void FittedLine::add(const fonts::FigGlyph& glyph, bool is_space, std::int32_t letter, int overlap) {
  if (measured_ != &glyph) measure(glyph);
  const int start = width_ - overlap;  // the picture's first column, in setting order
  const int new_width = start + glyph_width_;
  const bool rtl = fitting_.right_to_left;
  for (int r = 0; r < height_; ++r) {
    auto& row = rows_[static_cast<std::size_t>(r)];
    row.resize(static_cast<std::size_t>(std::max(new_width, width_)));
    for (int k = 0; k < glyph_width_; ++k) {
      const int column = start + k;
      if (column < 0) continue;  // blanks of the first letter that fitting moved past the margin
      Cell& cell = row[static_cast<std::size_t>(column)];
      const char32_t c = glyph_at(glyph, r, k);
      if (c == kBlank) {
        if (cell.ch == kBlank) cell.letter = letter;
      } else if (cell.ch == kBlank) {
        cell = Cell{c, letter};
      } else {
        const char32_t left = rtl ? c : cell.ch, right = rtl ? cell.ch : c;
        cell = Cell{smushed(left, right, fitting_.mode.rules, rtl).value_or(c), letter};
      }
    }
    const RowEdges& e = edges_[static_cast<std::size_t>(r)];
    int& trail = trailing_[static_cast<std::size_t>(r)];
    trail = e.ink ? e.trail : trail + (new_width - width_);
  }
  width_ = std::max(new_width, width_);
  last_width_ = glyph_width_;
  ++letters_;
  ends_in_space_ = is_space;
}

Canvas FittedLine::canvas() const {
  Canvas canvas;
  canvas.rows.resize(static_cast<std::size_t>(height_));
  for (int r = 0; r < height_; ++r) {
    const auto& from = rows_[static_cast<std::size_t>(r)];
    CanvasRow& to = canvas.rows[static_cast<std::size_t>(r)];
    to.assign(from.begin(), from.end());
    for (Cell& cell : to)
      if (cell.ch == fonts::kHardblank) cell.ch = kBlank;
    if (fitting_.right_to_left) std::reverse(to.begin(), to.end());
  }
  return canvas;
}

}  // namespace banner
