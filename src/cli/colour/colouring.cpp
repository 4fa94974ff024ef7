// Each colouring builds its table of colours for one banner (one entry per
// column, row or hue step) and then gives every cell an index into it, so
// that the costly colour arithmetic runs once per column, not once per cell.
#include "cli/colour/colouring.hpp"

#include <algorithm>
#include <cmath>

#include "cli/cells.hpp"
#include "cli/colour/oklab.hpp"

namespace cli::colour {
namespace {

using banner::Canvas;
using banner::Cell;

// Turns a canvas into cells that carry colour numbers. paint measures the ink with ink_extent,
// lets InkTable fill the result's colour list, then walks the cells and asks InkTable::index for
// the number of each ink cell. The constructor and index switch on the same scheme, so a change to
// the entries one of them pushes needs the matching change in the other. A background joins the
// list after the ink colours, because the ink numbers count from 0.
constexpr int kRainbowPeriod = 24;  // columns plus rows for a whole turn of hue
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

Extent ink_extent(const Canvas& canvas) {
  // The low ends start above and the high ends below any real cell, so the first ink cell sets all
  // four; a canvas without ink leaves x1 < x0, which empty() reports.
  Extent e{1 << 30, -1, 1 << 30, -1};
  for (std::size_t y = 0; y < canvas.rows.size(); ++y) {
    const auto& row = canvas.rows[y];
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (!is_ink(row[x].ch) || is_frame(row[x])) continue;
      e.x0 = std::min(e.x0, static_cast<int>(x));
      e.x1 = std::max(e.x1, static_cast<int>(x));
      e.y0 = std::min(e.y0, static_cast<int>(y));
      e.y1 = std::max(e.y1, static_cast<int>(y));
    }
  }
  return e;
}

// The colour table and the rule that picks an entry for an ink cell.
class InkTable {
 public:
  InkTable(const Scheme& scheme, const Extent& extent, std::vector<Colour>& colours)
      : scheme_(scheme), extent_(extent) {
    switch (scheme.ink) {
      case InkColouring::none:
        return;
      case InkColouring::plain:
      case InkColouring::letters:
        colours = scheme.colours;
        return;
      case InkColouring::gradient: {
        const int first = scheme.vertical ? extent.y0 : extent.x0;
        // With no ink the range shrinks to a single step, so the table still holds the entry 0
        // that frame cells use.
        const int last = extent.empty() ? first : scheme.vertical ? extent.y1 : extent.x1;
        for (int at = first; at <= last; ++at)
          colours.push_back(gradient_colour(
              scheme.colours, last == first ? 0.0 : static_cast<double>(at - first) / (last - first)));
        return;
      }
      case InkColouring::rainbow:
        // Hue depends on column plus row alone, so the sums 0 to 23 taken along row 0 cover the
        // whole turn, 15 degrees apart.
        for (int d = 0; d < kRainbowPeriod; ++d) colours.push_back(rainbow_colour(d, 0));
        return;
    }
  }

  std::int32_t index(const Cell& cell, int x, int y) const {
    // A frame can lie outside the ink's extent, where the gradient's subtraction below would go
    // under 0, so it takes the first entry instead.
    if (is_frame(cell)) return scheme_.ink == InkColouring::none ? kNoColour : 0;
    switch (scheme_.ink) {
      case InkColouring::none:
        return kNoColour;
      case InkColouring::plain:
        return 0;
      case InkColouring::letters:
        return cell.letter < 0 ? 0 : cell.letter % static_cast<std::int32_t>(scheme_.colours.size());
      case InkColouring::gradient:
        // Ink in columns 3 to 12 has entries 0 to 9, so column 5 takes entry 2.
        return scheme_.vertical ? y - extent_.y0 : x - extent_.x0;
      case InkColouring::rainbow:
        return (x + y) % kRainbowPeriod;
    }
    return kNoColour;
  }

 private:
  // Both members are references, so the scheme and the extent must outlive the table, as they do
  // in paint.
  const Scheme& scheme_;
  const Extent& extent_;
};

}  // namespace

Scheme program_colours() {
  return Scheme{InkColouring::plain, {pc_colour(15)}, false, pc_colour(1)};
}

Scheme metal() {
  return Scheme{InkColouring::gradient,
                {pc_colour(8), pc_colour(7), pc_colour(15), pc_colour(7), pc_colour(8)},
                true,
                std::nullopt};
}

Colour gradient_colour(const std::vector<Colour>& stops, double t) {
  // With five stops, t = 0.25 gives place 1.0 and returns stops[1] itself, while t = 0.375 gives
  // 1.5, an even mix of stops[1] and stops[2]. At t = 1 there is no next stop to mix with.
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

Painted paint(const Canvas& canvas, const Scheme& scheme) {
  Painted painted;
  const Extent extent = ink_extent(canvas);
  const InkTable table(scheme, extent, painted.colours);
  std::size_t box = 0;
  std::int32_t bg = kNoColour;
  if (scheme.background) {
    box = box_width(canvas);
    // The number is taken before the push, so it names the entry about to be added.
    bg = static_cast<std::int32_t>(painted.colours.size());
    painted.colours.push_back(*scheme.background);
  }
  painted.rows.resize(canvas.rows.size());
  for (std::size_t y = 0; y < canvas.rows.size(); ++y) {
    const auto& row = canvas.rows[y];
    auto& out = painted.rows[y];
    const std::size_t length = trimmed_length(row);
    out.resize(std::max(length, box));
    for (std::size_t x = 0; x < length; ++x) {
      const Cell& cell = row[x];
      PaintedCell& p = out[x];
      p.bg = bg;
      if (!is_ink(cell.ch)) continue;
      p.ch = cell.ch;
      p.fg = table.index(cell, static_cast<int>(x), static_cast<int>(y));
    }
    for (std::size_t x = length; x < out.size(); ++x) out[x].bg = bg;
  }
  return painted;
}

}  // namespace cli::colour
