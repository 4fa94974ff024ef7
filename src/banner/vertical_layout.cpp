// Fitting and smushing one banner into the one above: column by column, the
// blank rows under the upper banner's ink and over the lower one's say how
// far it may come; smushing takes one row more where every pair that meets
// there smushes, and vertical line supersmushing goes on through bars.
#include "banner/vertical_layout.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace banner {
namespace {

constexpr int kFitByDefault = 8192;
constexpr int kSmushByDefault = 16384;  // overrides kFitByDefault

bool blank(char32_t c) {
  return c == U' ';
}

char32_t at(const CanvasRow& row, std::size_t column) {
  return column < row.size() ? row[column].ch : U' ';
}

int hierarchy_class(char32_t c) {
  constexpr std::u32string_view kClasses[] = {U"|", U"/\\", U"[]", U"{}", U"()", U"<>"};
  for (int k = 0; k < 6; ++k)
    if (kClasses[k].find(c) != std::u32string_view::npos) return k;
  return -1;
}

// What shows where `top` (the upper banner's) and `bottom` meet, both ink.
std::optional<char32_t> smushed_vertically(char32_t top, char32_t bottom, int rules) {
  if ((rules & vertical_rule::all) == 0) return bottom;  // universal: the lower banner shows
  if ((rules & vertical_rule::equal) && top == bottom) return top;
  const int t = hierarchy_class(top), b = hierarchy_class(bottom);
  if (rules & vertical_rule::underscore) {
    if (top == U'_' && b >= 0) return bottom;
    if (bottom == U'_' && t >= 0) return top;
  }
  if ((rules & vertical_rule::hierarchy) && t >= 0 && b >= 0 && t != b) return t > b ? top : bottom;
  if ((rules & vertical_rule::horizontal_line) &&
      ((top == U'-' && bottom == U'_') || (top == U'_' && bottom == U'-')))
    return U'=';
  if ((rules & vertical_rule::vertical_line) && top == U'|' && bottom == U'|') return U'|';
  return std::nullopt;
}

// Whether every pair of ink cells that meets with `rows` rows of overlap
// smushes; `bars_only`: each such pair must be two vertical bars.
bool meets_well(const Canvas& upper, const Canvas& lower, int rows, int rules, bool bars_only) {
  const std::size_t count = static_cast<std::size_t>(rows);
  const std::size_t top = upper.rows.size() - count;
  for (std::size_t i = 0; i < count; ++i) {
    const CanvasRow& a = upper.rows[top + i];
    const CanvasRow& b = lower.rows[i];
    for (std::size_t c = 0; c < std::min(a.size(), b.size()); ++c) {
      const char32_t x = a[c].ch, y = b[c].ch;
      if (blank(x) || blank(y)) continue;
      if (bars_only ? x != U'|' || y != U'|' : !smushed_vertically(x, y, rules)) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<VerticalLayout> vertical_layout_named(std::string_view name) {
  constexpr std::pair<std::string_view, VerticalLayout> kNames[] = {
      {"full", VerticalLayout::full},   {"fit", VerticalLayout::fit},
      {"smush", VerticalLayout::smush}, {"smush-force", VerticalLayout::smush_force},
      {"font", VerticalLayout::font},
  };
  for (const auto& [n, mode] : kNames)
    if (n == name) return mode;
  return std::nullopt;
}

VerticalMode chosen_vertical(const fonts::FigFont& font, VerticalLayout request) {
  const int full = font.full_layout.value_or(0);
  const int rules = full & vertical_rule::all;
  using Spacing = VerticalMode::Spacing;
  switch (request) {
    case VerticalLayout::full:
      return {};
    case VerticalLayout::fit:
      return {Spacing::fitting, 0};
    case VerticalLayout::smush:
      return {Spacing::smushing, rules};
    case VerticalLayout::smush_force:
      return {Spacing::smushing, 0};
    case VerticalLayout::font:
      if (full & kSmushByDefault) return {Spacing::smushing, rules};
      if (full & kFitByDefault) return {Spacing::fitting, 0};
      return {};
  }
  return {};
}

int vertical_overlap(const Canvas& upper, const Canvas& lower, const VerticalMode& mode) {
  if (mode.spacing == VerticalMode::Spacing::full) return 0;
  const int highest = static_cast<int>(std::min(upper.rows.size(), lower.rows.size()));
  const std::size_t columns = static_cast<std::size_t>(std::max(upper.width(), lower.width()));
  // Fitting: in each column, the blank rows under the upper ink and over the lower.
  int fit = highest;
  for (std::size_t c = 0; c < columns && fit > 0; ++c) {
    int below = 0, above = 0;
    while (below < highest &&
           blank(at(upper.rows[upper.rows.size() - 1 - static_cast<std::size_t>(below)], c)))
      ++below;
    while (above < highest && blank(at(lower.rows[static_cast<std::size_t>(above)], c))) ++above;
    fit = std::min(fit, below + above);
  }
  if (mode.spacing == VerticalMode::Spacing::fitting || fit >= highest) return fit;
  int rows = fit;
  if (meets_well(upper, lower, fit + 1, mode.rules, false)) ++rows;
  if (mode.rules & vertical_rule::vertical_line)
    while (rows > fit && rows < highest && meets_well(upper, lower, rows + 1, mode.rules, true)) ++rows;
  return rows;
}

void VerticalStack::add(Canvas& banner) {
  if (!any_) {
    held_ = std::move(banner);
    any_ = true;
    reach_ = static_cast<int>(held_.rows.size());
  } else {
    const int rows = vertical_overlap(held_, banner, mode_);
    const std::size_t top = held_.rows.size() - static_cast<std::size_t>(rows);
    for (std::size_t i = 0; i < banner.rows.size(); ++i) {
      CanvasRow& lower = banner.rows[i];
      if (top + i >= held_.rows.size()) {
        held_.rows.push_back(std::move(lower));
        continue;
      }
      CanvasRow& upper = held_.rows[top + i];
      if (upper.size() < lower.size()) upper.resize(lower.size());
      for (std::size_t c = 0; c < lower.size(); ++c) {
        const Cell cell = lower[c];
        if (blank(cell.ch)) continue;
        if (blank(upper[c].ch)) {
          upper[c] = cell;
        } else {
          upper[c].ch = smushed_vertically(upper[c].ch, cell.ch, mode_.rules).value_or(cell.ch);
          upper[c].letter = cell.letter;
        }
      }
    }
    reach_ = std::max(reach_, static_cast<int>(banner.rows.size()));
  }
  // The rows above the last banner's height are out of every later banner's reach.
  if (whole_) return;
  const std::size_t keep = static_cast<std::size_t>(reach_);
  if (held_.rows.size() > keep) {
    Canvas done;
    const auto split = held_.rows.end() - static_cast<std::ptrdiff_t>(keep);
    done.rows.assign(std::make_move_iterator(held_.rows.begin()), std::make_move_iterator(split));
    held_.rows.erase(held_.rows.begin(), split);
    sink_(done);
  }
}

void VerticalStack::finish() {
  if (any_) sink_(held_);
  any_ = false;
  held_.rows.clear();
}

}  // namespace banner
