// Each colouring has a table of colours (one entry per column or row of a
// gradient, per hue step of the rainbow, per colour asked for) and gives
// every ink cell an index into it, so that the costly colour arithmetic runs
// once per table, not once per cell.
#include "render/colour/colouring.hpp"

#include <algorithm>
#include <cmath>

#include "render/cells.hpp"
#include "render/colour/oklab.hpp"

namespace render::colour {
namespace {

using banner::Canvas;
using banner::Cell;

constexpr double kRainbowLightness = 0.75;
constexpr double kRainbowChroma = 0.15;

bool is_frame(const Cell& c) {
  return c.letter == Cell::kFrame;
}

// The columns and rows that hold the banner's own ink (not its frame).
struct Extent {
  int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
  bool empty() const { return x1 < x0; }
};

// Each row scanned from both ends to its first and last ink, frames passed over.
Extent ink_extent(const Canvas& canvas) {
  Extent e{1 << 30, -1, 1 << 30, -1};
  const auto shows = [](const Cell& c) { return is_ink(c.ch) && !is_frame(c); };
  for (std::size_t y = 0; y < canvas.rows.size(); ++y) {
    const auto& row = canvas.rows[y];
    std::size_t first = 0, end = row.size();
    while (first < end && !shows(row[first])) ++first;
    if (first == end) continue;
    while (!shows(row[end - 1])) --end;
    e.x0 = std::min(e.x0, static_cast<int>(first));
    e.x1 = std::max(e.x1, static_cast<int>(end) - 1);
    e.y0 = std::min(e.y0, static_cast<int>(y));
    e.y1 = static_cast<int>(y);
  }
  return e;
}

// Fills the rows: the placement blank, every cell of the box blank on the
// background, then each ink cell with its character and the entry `index`
// gives it.
template <typename Index>
void fill(const Canvas& canvas, const Painter::Plan& plan, Index index, Painted& painted) {
  painted.table = plan.table;
  painted.rows.resize(canvas.rows.size());
  for (std::size_t y = 0; y < canvas.rows.size(); ++y) {
    const auto& row = canvas.rows[y];
    auto& out = painted.rows[y];
    const std::size_t length = trimmed_length(row);
    out.resize(std::max(length, plan.box));
    const std::size_t start = std::min(plan.left, out.size());
    for (std::size_t x = 0; x < start; ++x) out[x] = PaintedCell{};
    // Without branches on the cells, which alternate between ink and blank.
    for (std::size_t x = start; x < length; ++x) {
      const Cell& cell = row[x];
      const bool ink = is_ink(cell.ch);
      const std::int32_t i =
          is_frame(cell) ? plan.frame : index(cell, static_cast<int>(x), static_cast<int>(y));
      out[x] = PaintedCell{ink ? cell.ch : U' ', ink ? i : kNoColour, plan.bg};
    }
    for (std::size_t x = std::max(length, start); x < out.size(); ++x)
      out[x] = PaintedCell{U' ', kNoColour, plan.bg};
  }
}

}  // namespace

Scheme program_colours() {
  return Scheme{InkColouring::plain, {pc_colour(15)}, GradientDirection::horizontal, pc_colour(1)};
}

Scheme metal() {
  return Scheme{InkColouring::gradient,
                {pc_colour(8), pc_colour(7), pc_colour(15), pc_colour(7), pc_colour(8)},
                GradientDirection::vertical,
                std::nullopt};
}

Colour gradient_colour(const std::vector<Colour>& stops, double t) {
  const double place = std::clamp(t, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
  const auto i = static_cast<std::size_t>(std::floor(place));
  const double f = place - static_cast<double>(i);
  if (i + 1 >= stops.size()) return stops.back();
  if (f == 0) return stops[i];
  return Colour{to_rgb(mix(to_oklab(stops[i].rgb), to_oklab(stops[i + 1].rgb), f)), std::nullopt};
}

Colour rainbow_colour(int x, int y) {
  const double hue = 360.0 * (x + y) / kRainbowPeriod;
  return Colour{to_rgb(from_oklch(kRainbowLightness, kRainbowChroma, hue)), std::nullopt};
}

Painter::Painter(Scheme scheme) : scheme_(std::move(scheme)) {
  if (scheme_.ink == InkColouring::gradient) return;
  auto table = std::make_shared<ColourTable>();
  if (scheme_.ink == InkColouring::rainbow)
    for (int d = 0; d < kRainbowPeriod; ++d) table->colours.push_back(rainbow_colour(d, 0));
  else if (scheme_.ink != InkColouring::none)
    table->colours = scheme_.colours;
  if (scheme_.background) table->colours.push_back(*scheme_.background);
  fixed_ = std::move(table);
}

// A gradient's entries from its first column (or row) of ink to its last, then the background.
// The tables kept hold at most kKeptEntries colours: banners of ever new
// extents start the keeping over.
std::shared_ptr<const ColourTable> Painter::table_for(int first, int last) {
  if (fixed_) return fixed_;
  if (const auto found = by_extent_.find({first, last}); found != by_extent_.end()) return found->second;
  const std::size_t entries = static_cast<std::size_t>(last - first) + 1;
  if (kept_entries_ + entries > kKeptEntries) {
    by_extent_.clear();
    kept_entries_ = 0;
  }
  kept_entries_ += entries;
  auto& kept = by_extent_[{first, last}];
  auto table = std::make_shared<ColourTable>();
  for (int at = first; at <= last; ++at)
    table->colours.push_back(gradient_colour(
        scheme_.colours, last == first ? 0.0 : static_cast<double>(at - first) / (last - first)));
  if (scheme_.background) table->colours.push_back(*scheme_.background);
  kept = std::move(table);
  return kept;
}

Painter::Plan Painter::plan(const Canvas& canvas, int left) {
  Plan p;
  p.left = static_cast<std::size_t>(std::max(left, 0));
  p.box = scheme_.background ? box_width(canvas) : 0;
  if (scheme_.ink == InkColouring::gradient) {
    Extent extent = ink_extent(canvas);
    if (extent.empty()) extent = Extent{0, 0, 0, 0};
    switch (scheme_.direction) {
      case GradientDirection::horizontal:
        p.table = table_for(extent.x0, extent.x1);
        break;
      case GradientDirection::vertical:
        p.table = table_for(extent.y0, extent.y1);
        break;
      case GradientDirection::diagonal:
        p.table = table_for(0, (extent.x1 - extent.x0) + kDiagonalRowWeight * (extent.y1 - extent.y0));
        break;
      case GradientDirection::per_line:
        p.table = per_line_table(banners_);
        break;
    }
    ++banners_;  // every banner is planned once, whichever writer colours it
    p.x0 = extent.x0;
    p.y0 = extent.y0;
  } else {
    p.table = fixed_;
  }
  if (scheme_.background) p.bg = static_cast<std::int32_t>(p.table->colours.size()) - 1;
  // A frame takes the colouring's first colour, or the terminal's own ink.
  if (scheme_.ink != InkColouring::none) p.frame = 0;
  return p;
}

// The stop of a banner's turn, then the background.
std::shared_ptr<const ColourTable> Painter::per_line_table(std::size_t banner) {
  if (per_line_.empty())
    for (const Colour& stop : scheme_.colours) {
      auto table = std::make_shared<ColourTable>();
      table->colours.push_back(stop);
      if (scheme_.background) table->colours.push_back(*scheme_.background);
      per_line_.push_back(std::move(table));
    }
  return per_line_[banner % per_line_.size()];
}

const Painted& Painter::paint(const Canvas& canvas, int left) {
  const Plan p = plan(canvas, left);
  with_index(p, [&](auto index) { fill(canvas, p, index, painted_); });
  return painted_;
}

Painted paint(const Canvas& canvas, const Scheme& scheme, int left) {
  Painter painter(scheme);
  return painter.paint(canvas, left);
}

}  // namespace render::colour
