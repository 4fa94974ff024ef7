// Fitting and smushing as the standard describes them. Per row, a letter may
// move into the line by the blanks at the line's end and at its own start,
// one more where the two sub-characters that would meet smush; the letter
// moves by the least of its rows. Hardblanks are ink while fitting.
#include "banner/line_fitting.hpp"

#include <algorithm>
#include <string_view>

#include "banner/smushing.hpp"

namespace banner {
namespace {

constexpr char32_t kBlank = U' ';
constexpr std::size_t kRoom = 128;  // cells a row holds before it grows

std::u32string_view row_of(const fonts::FigGlyph& glyph, int r) {
  return glyph.row(r);  // empty past the picture's rows
}

}  // namespace

int glyph_width(const fonts::FigGlyph& glyph) {
  return glyph.width();
}

FittedLine::FittedLine(int height, const Fitting& fitting)
    : height_(std::max(height, 0)),
      fitting_(fitting),
      cells_(static_cast<std::size_t>(height_) * kRoom),
      room_(kRoom),
      trailing_(static_cast<std::size_t>(height_), 0),
      unmarked_(static_cast<std::size_t>(height_), 0),
      edges_room_(static_cast<std::size_t>(height_)) {
  if (height_ > kTallestKept) return;
  kept_.assign(kKeptSlots, nullptr);
  kept_edges_.resize(kKeptSlots * static_cast<std::size_t>(height_));
}

void FittedLine::make_room(int width) {
  if (static_cast<std::size_t>(width) <= room_) return;
  const std::size_t room = std::max(room_ * 2, static_cast<std::size_t>(width));
  std::vector<Cell> cells(static_cast<std::size_t>(height_) * room);
  for (int r = 0; r < height_; ++r)
    std::copy_n(row(r), width_, cells.begin() + static_cast<std::ptrdiff_t>(r * room));
  cells_.swap(cells);
  room_ = room;
}

void FittedLine::clear() {
  std::fill(trailing_.begin(), trailing_.end(), 0);
  std::fill(unmarked_.begin(), unmarked_.end(), 0);
  width_ = 0;
  letters_ = 0;
  last_width_ = 0;
  ends_in_space_ = false;
}

char32_t FittedLine::glyph_at(const fonts::FigGlyph& glyph, int row, int column) const {
  const std::u32string_view text = glyph.row(row);
  const int at = fitting_.right_to_left ? glyph_width_ - 1 - column : column;
  return at >= 0 && at < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(at)] : kBlank;
}

void FittedLine::measure(const fonts::FigGlyph& glyph) {
  measured_ = &glyph;
  glyph_width_ = glyph_width(glyph);
  if (!kept_.empty()) {
    // A font's pictures lie side by side, so consecutive ones take consecutive slots.
    edges_slot_ = reinterpret_cast<std::uintptr_t>(&glyph) / sizeof(fonts::FigGlyph) % kKeptSlots;
    if (kept_[edges_slot_] == &glyph) return;
    kept_[edges_slot_] = &glyph;
  }
  RowEdges* const edges = this->edges();
  const bool rtl = fitting_.right_to_left;
  for (int r = 0; r < height_; ++r) {
    RowEdges& e = edges[r];
    const std::u32string_view text = row_of(glyph, r);
    // Ink columns in the picture's own order, and those of visible marks,
    // in one pass: this runs for every letter set. Shorter rows are blank to
    // the width.
    int first = -1, last = -1, first_mark = -1, last_mark = -1;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
      const char32_t c = text[static_cast<std::size_t>(i)];
      if (c == kBlank) continue;
      if (first < 0) first = i;
      last = i;
      if (c == fonts::kHardblank) continue;
      if (first_mark < 0) first_mark = i;
      last_mark = i;
    }
    if (first < 0) {
      e = RowEdges{glyph_width_, glyph_width_, false, glyph_width_, false};
      continue;
    }
    const int before = first, after = glyph_width_ - 1 - last;
    e = rtl ? RowEdges{after, before, true, 0, false} : RowEdges{before, after, true, 0, false};
    e.marks = first_mark >= 0;
    e.mark_lead = !e.marks ? glyph_width_ : rtl ? glyph_width_ - 1 - last_mark : first_mark;
  }
}

int FittedLine::overlap(const fonts::FigGlyph& glyph, bool is_space) {
  measure(glyph);
  const Spacing spacing = fitting_.mode.spacing;
  if (spacing == Spacing::full_width) return 0;
  // A letter less than two columns wide, or one after such a letter, is only
  // fitted; so is a whole space and the letter after it.
  const bool smushing = spacing == Spacing::smushing && !fitting_.letters_apart && glyph_width_ >= 2 &&
                        last_width_ >= 2 && !(fitting_.whole_spaces && (is_space || ends_in_space_));
  const bool rtl = fitting_.right_to_left;
  int most = glyph_width_;
  int line_trail = width_, glyph_lead = glyph_width_;  // the least of the rows with marks, for letters_apart
  const RowEdges* const edges = this->edges();
  for (int r = 0; r < height_; ++r) {
    const RowEdges& e = edges[r];
    const int trail = trailing_[static_cast<std::size_t>(r)];
    const bool line_ink = trail < width_;
    int amount = trail + e.lead;
    if (smushing && line_ink && e.ink && amount < most) {
      const char32_t end = row(r)[width_ - 1 - trail].ch;
      const char32_t start = glyph_at(glyph, r, e.lead);
      if (smushed(rtl ? start : end, rtl ? end : start, fitting_.mode.rules, rtl)) ++amount;
    }
    most = std::min(most, amount);
    line_trail = std::min(line_trail, unmarked_[static_cast<std::size_t>(r)]);
    glyph_lead = std::min(glyph_lead, e.mark_lead);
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
  const int new_width = std::max(start + glyph_width_, width_);
  make_room(new_width);
  const bool rtl = fitting_.right_to_left;
  const int rules = fitting_.mode.rules;
  // Picture columns k: [from, shared) fall on the line's cells, [shared, width) on new ones.
  const int from = std::max(0, -start);
  const int shared = std::clamp(width_ - start, from, glyph_width_);
  const RowEdges* const edges = this->edges();
  for (int r = 0; r < height_; ++r) {
    Cell* cells = row(r);
    const std::u32string_view text = row_of(glyph, r);
    const auto text_size = static_cast<int>(text.size());
    const auto at = [&](int k) {
      const int i = rtl ? glyph_width_ - 1 - k : k;
      return i < text_size ? text[static_cast<std::size_t>(i)] : kBlank;
    };
    for (int column = width_; column < start; ++column) cells[column] = Cell{};  // kept apart
    for (int k = from; k < shared; ++k) {
      const char32_t c = at(k);
      Cell& cell = cells[start + k];
      if (c == kBlank) {
        if (cell.ch == kBlank) cell.letter = letter;
      } else if (cell.ch == kBlank) {
        cell = Cell{c, letter};
      } else {
        const char32_t left = rtl ? c : cell.ch, right = rtl ? cell.ch : c;
        cell = Cell{smushed(left, right, rules, rtl).value_or(c), letter};
      }
    }
    if (rtl) {
      for (int k = shared; k < glyph_width_; ++k) cells[start + k] = Cell{at(k), letter};
    } else {
      // The common case straight from the picture's row, then its blanks to the width.
      const int drawn = std::clamp(text_size, shared, glyph_width_);
      for (int k = shared; k < drawn; ++k) cells[start + k] = Cell{text[static_cast<std::size_t>(k)], letter};
      for (int k = drawn; k < glyph_width_; ++k) cells[start + k] = Cell{kBlank, letter};
    }
    const RowEdges& e = edges[r];
    int& trail = trailing_[static_cast<std::size_t>(r)];
    trail = e.ink ? e.trail : trail + (new_width - width_);
    int& unmarked = unmarked_[static_cast<std::size_t>(r)];
    if (e.marks) {
      unmarked = 0;  // counted below from the row's end
      while (unmarked < new_width && (cells[new_width - 1 - unmarked].ch == kBlank ||
                                      cells[new_width - 1 - unmarked].ch == fonts::kHardblank))
        ++unmarked;
    } else {
      unmarked += new_width - width_;
    }
  }
  width_ = new_width;
  last_width_ = glyph_width_;
  ++letters_;
  ends_in_space_ = is_space;
}

void FittedLine::draw(Canvas& canvas) const {
  canvas.rows.resize(static_cast<std::size_t>(height_));
  for (int r = 0; r < height_; ++r) {
    CanvasRow& to = canvas.rows[static_cast<std::size_t>(r)];
    to.resize(static_cast<std::size_t>(width_));
    std::transform(row(r), row(r) + width_, to.begin(), [](Cell cell) {
      if (cell.ch == fonts::kHardblank) cell.ch = kBlank;
      return cell;
    });
    if (fitting_.right_to_left) std::reverse(to.begin(), to.end());
  }
}

}  // namespace banner
