// Colouring: a colour for each cell of a banner, as a function of its column,
// its row or the letter that drew it. The result keeps the colours in a small
// table so that the writers turn each into an escape sequence or a style once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "banner/canvas.hpp"
#include "render/colour/rgb.hpp"

namespace render::colour {

enum class InkColouring { none, plain, gradient, rainbow, letters };

// Which way a gradient runs through each banner's ink: left to right, top to
// bottom, from the top left corner to the bottom right one (a row counting
// as two columns, as a cell is twice as tall as wide), or one colour a
// banner, the stops in turn from one banner to the next.
enum class GradientDirection { horizontal, vertical, diagonal, per_line };
inline constexpr int kDiagonalRowWeight = 2;

// What the colour options ask for.
struct Scheme {
  InkColouring ink = InkColouring::none;
  std::vector<Colour> colours;  // plain: one; gradient: its stops; letters: the list
  GradientDirection direction = GradientDirection::horizontal;
  std::optional<Colour> background;
  bool any() const { return ink != InkColouring::none || background; }
};

// --program-colours: white on blue, as the working screen draws a banner.
Scheme program_colours();
// --metal: a vertical gradient through dark grey, light grey, white and back.
Scheme metal();

inline constexpr std::int32_t kNoColour = -1;

struct PaintedCell {
  char32_t ch = U' ';
  std::int32_t fg = kNoColour;  // index in the colour table; only ink cells have one
  std::int32_t bg = kNoColour;
};

// The colours a banner's cells index. A table is shared by every banner
// that needs the same one, so a writer can keep what it made of it.
struct ColourTable {
  std::vector<Colour> colours;
};

// A coloured banner: trailing blanks removed from each row, except that a
// background pads every row to the box of the widest one.
struct Painted {
  std::vector<std::vector<PaintedCell>> rows;
  std::shared_ptr<const ColourTable> table;
  const Colour& colour(std::int32_t index) const { return table->colours[static_cast<std::size_t>(index)]; }
};

// Colours banner after banner by one scheme. The tables are made once for
// each extent of ink and kept, up to a bound, and the rows' memory is used
// again, since a stream of lines gives thousands of banners alike.
class Painter {
 public:
  explicit Painter(Scheme scheme);
  // The coloured banner, valid until the next call. The first `left`
  // columns are the banner's placement, blanks outside its box: they take
  // no colour, and the rainbow's columns count from after them.
  const Painted& paint(const banner::Canvas& canvas, int left = 0);

  // What a banner's cells are coloured by, for a writer that colours the
  // cells as it writes them: the table, the placement's columns, the box a
  // background fills, and the entries of the background and of a frame.
  struct Plan {
    std::shared_ptr<const ColourTable> table;
    std::size_t left = 0, box = 0;
    std::int32_t bg = kNoColour, frame = kNoColour;
    int x0 = 0, y0 = 0;  // a gradient's first column and row of ink
  };
  Plan plan(const banner::Canvas& canvas, int left);
  // Calls use(index), index(cell, x, y) giving an ink cell's entry in the
  // plan's table (a frame's cells aside).
  template <typename Use>
  void with_index(const Plan& plan, Use use) const;

 private:
  std::shared_ptr<const ColourTable> table_for(int first, int last);
  std::shared_ptr<const ColourTable> per_line_table(std::size_t banner);
  Scheme scheme_;
  std::shared_ptr<const ColourTable> fixed_;  // the table of a colouring that does not depend on the extent
  std::map<std::pair<int, int>, std::shared_ptr<const ColourTable>> by_extent_;
  std::vector<std::shared_ptr<const ColourTable>> per_line_;  // one table a stop
  std::size_t banners_ = 0;                                   // painted so far, for the per-line colours
  std::size_t kept_entries_ = 0;
  static constexpr std::size_t kKeptEntries = std::size_t{1} << 16;
  Painted painted_;
};

inline constexpr int kRainbowPeriod = 24;  // columns plus rows for a whole turn of hue

template <typename Use>
void Painter::with_index(const Plan& plan, Use use) const {
  using banner::Cell;
  switch (scheme_.ink) {
    case InkColouring::none:
      use([](const Cell&, int, int) { return kNoColour; });
      return;
    case InkColouring::plain:
      use([](const Cell&, int, int) { return 0; });
      return;
    case InkColouring::letters:
      use([n = static_cast<std::int32_t>(scheme_.colours.size())](const Cell& c, int, int) {
        return c.letter < 0 ? 0 : c.letter % n;
      });
      return;
    case InkColouring::gradient:
      switch (scheme_.direction) {
        case GradientDirection::horizontal:
          use([x0 = plan.x0](const Cell&, int x, int) { return x - x0; });
          return;
        case GradientDirection::vertical:
          use([y0 = plan.y0](const Cell&, int, int y) { return y - y0; });
          return;
        case GradientDirection::diagonal:
          use([x0 = plan.x0, y0 = plan.y0](const Cell&, int x, int y) {
            return (x - x0) + kDiagonalRowWeight * (y - y0);
          });
          return;
        case GradientDirection::per_line:
          use([](const Cell&, int, int) { return 0; });
          return;
      }
      return;
    case InkColouring::rainbow:
      use([left = static_cast<int>(plan.left)](const Cell&, int x, int y) {
        return (x - left + y) % kRainbowPeriod;
      });
      return;
  }
}

// One banner alone.
Painted paint(const banner::Canvas& canvas, const Scheme& scheme, int left = 0);

// The gradient's colour a fraction t (0-1) of the way through its stops;
// each stop exactly at its own place.
Colour gradient_colour(const std::vector<Colour>& stops, double t);

// The rainbow's colour at column x and row y of a banner.
Colour rainbow_colour(int x, int y);

}  // namespace render::colour
