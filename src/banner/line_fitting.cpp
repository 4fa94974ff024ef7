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
// Rows of measures kept, an entry counted as one more row: some 600 kB.
constexpr int kKnownRows = 1 << 15;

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
      rows_(static_cast<std::size_t>(height_), CanvasRow(kRoom)),
      trailing_(static_cast<std::size_t>(height_), 0),
      unmarked_(static_cast<std::size_t>(height_), 0) {}

void FittedLine::make_room(int width) {
  const auto needed = static_cast<std::size_t>(width);
  for (CanvasRow& r : rows_)
    if (r.size() < needed) r.resize(std::max(r.size() * 2, needed));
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
  Recent& recent =
      recent_[reinterpret_cast<std::uintptr_t>(&glyph) / sizeof(fonts::FigGlyph) % recent_.size()];
  if (recent.glyph == &glyph) {
    edges_ = recent.edges->data();
    return;
  }
  // A text repeats its letters: each picture is measured once, as long as
  // the measures kept stay few (a tall font of thousands of letters would
  // keep more than the font itself); past that they are started afresh.
  auto [known, fresh] = known_.try_emplace(&glyph);
  if (fresh) {
    known_rows_ += height_ + 1;
    if (known_rows_ > kKnownRows) {
      known_.clear();
      recent_.fill(Recent{});
      known_rows_ = height_ + 1;
      known = known_.try_emplace(&glyph).first;
    }
  }
  std::vector<RowEdges>& edges = known->second;
  if (fresh) edges.resize(static_cast<std::size_t>(height_));
  edges_ = edges.data();
  recent = Recent{&glyph, &edges};
  if (!fresh) return;
  const bool rtl = fitting_.right_to_left;
  for (int r = 0; r < height_; ++r) {
    RowEdges& e = edges[static_cast<std::size_t>(r)];
    const std::u32string_view text = row_of(glyph, r);
    // Ink columns in the picture's own order; shorter rows are blank to the width.
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::u32string_view::npos) {
      e = RowEdges{glyph_width_, glyph_width_, false, glyph_width_, false};
      continue;
    }
    const std::size_t last = text.find_last_not_of(kBlank);
    const int before = static_cast<int>(first), after = glyph_width_ - 1 - static_cast<int>(last);
    e = rtl ? RowEdges{after, before, true, 0, false} : RowEdges{before, after, true, 0, false};
    if (!fitting_.letters_apart) continue;  // the marks keep only those letters apart
    constexpr char32_t kUnmarked[] = {kBlank, fonts::kHardblank};
    const std::u32string_view unmarked(kUnmarked, 2);
    const std::size_t mark = rtl ? text.find_last_not_of(unmarked) : text.find_first_not_of(unmarked);
    e.marks = mark != std::u32string_view::npos;
    e.mark_lead = !e.marks ? glyph_width_
                  : rtl    ? glyph_width_ - 1 - static_cast<int>(mark)
                           : static_cast<int>(mark);
  }
}

int FittedLine::overlap(const fonts::FigGlyph& glyph, bool is_space) {
  measure(glyph);
  // The spacing moves a letter on from where the layout put it; the first of a line stays at the margin.
  const int spacing_after = letters_ > 0 ? fitting_.letter_spacing : 0;
  return layout_overlap(glyph, is_space) - spacing_after;
}

int FittedLine::layout_overlap(const fonts::FigGlyph& glyph, bool is_space) const {
  const Spacing spacing = fitting_.mode.spacing;
  if (spacing == Spacing::full_width) return 0;
  // A letter less than two columns wide, or one after such a letter, is only
  // fitted; so is a whole space and the letter after it.
  const bool smushing = spacing == Spacing::smushing && !fitting_.letters_apart && glyph_width_ >= 2 &&
                        last_width_ >= 2 && !(fitting_.whole_spaces && (is_space || ends_in_space_));
  const bool rtl = fitting_.right_to_left;
  int most = glyph_width_;
  int line_trail = width_, glyph_lead = glyph_width_;  // the least of the rows with marks, for letters_apart
  for (int r = 0; r < height_; ++r) {
    const RowEdges& e = edges_[static_cast<std::size_t>(r)];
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
  // Picture column k is character base + step * k of its row.
  const int base = rtl ? glyph_width_ - 1 : 0, step = rtl ? -1 : 1;
  for (int r = 0; r < height_; ++r) {
    Cell* cells = row(r);
    const std::u32string_view text = row_of(glyph, r);
    const auto text_size = static_cast<int>(text.size());
    const auto at = [&](int k) {
      const int i = base + step * k;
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
      // Left to right, the picture's own columns in order, then blanks to its width.
      const int drawn = std::max(shared, std::min(glyph_width_, text_size));
      for (int k = shared; k < drawn; ++k) cells[start + k] = Cell{text[static_cast<std::size_t>(k)], letter};
      std::fill(cells + start + drawn, cells + start + glyph_width_, Cell{kBlank, letter});
    }
    const RowEdges& e = edges_[static_cast<std::size_t>(r)];
    int& trail = trailing_[static_cast<std::size_t>(r)];
    trail = e.ink ? e.trail : trail + (new_width - width_);
    if (!fitting_.letters_apart) continue;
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

void FittedLine::take(Canvas& canvas) {
  canvas.rows.resize(static_cast<std::size_t>(height_));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    CanvasRow& to = canvas.rows[r];
    to.swap(rows_[r]);  // the canvas's old cells, to be written over
    to.resize(static_cast<std::size_t>(width_));
    for (Cell& cell : to)
      cell.ch = cell.ch == fonts::kHardblank ? kBlank : cell.ch;  // stored always: a loop without branches
    if (fitting_.right_to_left) std::reverse(to.begin(), to.end());
  }
  clear();
}

}  // namespace banner
