// Placing bitmap glyphs in the pixel window and drawing them with block
// characters: half blocks for 12-pixel fonts, full blocks (any ink, with an
// optional shadow of ░ or of box lines) for 6-pixel ones.
#include "bitmap_drawing.hpp"

#include <algorithm>

namespace fontsmith {
namespace {

bool pixel_row_ink(const PixelRow& r) {
  return std::find(r.begin(), r.end(), true) != r.end();
}

bool column_ink(const std::vector<PixelRow>& rows, std::size_t x) {
  return std::any_of(rows.begin(), rows.end(), [x](const PixelRow& r) { return x < r.size() && r[x]; });
}

}  // namespace

std::vector<PixelRow> place(const BitmapGlyph& g, const Drawing& d) {
  const int size = window_rows(d);
  // The cell spans the advance and any overhang of the bitmap on either side.
  int x0 = std::min(0, g.left), x1 = std::max(g.advance, g.left + g.width());
  int width = std::max(x1 - x0, 0);
  // Rows from the higher of the window's and the glyph's tops down to the lower bottom.
  int high = std::max(d.ascent, g.top) - 1;
  int low = std::min(d.ascent - size, g.top - g.height());
  std::vector<PixelRow> rows;
  for (int y = high; y >= low; --y) {
    PixelRow row(static_cast<std::size_t>(width));
    int r = g.top - 1 - y;
    if (r >= 0 && r < g.height())
      for (int x = 0; x < g.width(); ++x) {
        const int column = g.left - x0 + x;
        row[static_cast<std::size_t>(column)] =
            g.pixels[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
      }
    rows.push_back(std::move(row));
  }
  std::vector<PixelRow> window =
      fit_window(rows, high - (d.ascent - 1), size, PixelRow(static_cast<std::size_t>(width)), pixel_row_ink,
                 pixel_cell);

  std::size_t first = 0, last = static_cast<std::size_t>(width);
  while (first < last && !column_ink(window, first)) ++first;
  while (last > first && !column_ink(window, last - 1)) --last;
  const bool inked = first < last;
  if (!d.tight || !inked) {
    first = 0;
    last = static_cast<std::size_t>(width);
  }
  // A shadow takes the pixel (a box-line one, the column) after the ink; one
  // blank pixel follows either.
  std::size_t need = 1 + (d.shadow == Shadow::light || (d.shadow == Shadow::lines && d.columns == 1) ? 1 : 0);
  std::size_t blank_end = 0;
  while (blank_end < last - first && !column_ink(window, last - 1 - blank_end)) ++blank_end;
  std::size_t extra = inked && blank_end < need ? need - blank_end : 0;
  for (PixelRow& r : window) {
    PixelRow cut(r.begin() + static_cast<std::ptrdiff_t>(first),
                 r.begin() + static_cast<std::ptrdiff_t>(last));
    cut.resize(cut.size() + extra, false);
    r = std::move(cut);
  }
  return window;
}

namespace {

// Double box line joining the given sides of a cell.
char32_t box_line(bool up, bool down, bool left, bool right) {
  constexpr char32_t kLines[16] = {
      // index: up*8 + down*4 + left*2 + right
      U' ', U'═', U'═', U'═', U'║', U'╔', U'╗', U'╦', U'║', U'╚', U'╝', U'╩', U'║', U'╠', U'╣', U'╔',
  };
  // All four sides meet only where two inked cells touch at a corner, above
  // and to the left of this one; the lines toward them are hidden under the
  // ink, so the corner shows as ╔.
  return kLines[(up ? 8 : 0) + (down ? 4 : 0) + (left ? 2 : 0) + (right ? 1 : 0)];
}

// The ink cast half a row down and one column right, outlined in double box
// lines: the lines run through cell centres, along the edges of the cast
// cells, and show wherever the ink does not cover them.
Picture draw_line_shadow(const std::vector<PixelRow>& w, const Drawing& d) {
  const int width = w.empty() ? 0 : static_cast<int>(w[0].size()) * d.columns;
  auto ink = [&](int row, int col) {
    return row >= 0 && row < static_cast<int>(w.size()) && col >= 0 && col < width &&
           w[static_cast<std::size_t>(row)][static_cast<std::size_t>(col / d.columns)];
  };
  Picture p;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < width; ++col) {
      char32_t c = d.ink;
      if (!ink(row, col))
        c = box_line(ink(row - 1, col - 1) != ink(row - 1, col), ink(row, col - 1) != ink(row, col),
                     ink(row - 1, col - 1) != ink(row, col - 1), ink(row - 1, col) != ink(row, col));
      p.rows[static_cast<std::size_t>(row)] += c;
    }
  return p;
}

}  // namespace

Picture draw(const std::vector<PixelRow>& w, const Drawing& d) {
  if (!d.half && d.shadow == Shadow::lines) return draw_line_shadow(w, d);
  Picture p;
  const std::size_t width = w.empty() ? 0 : w[0].size();
  auto at = [&](int y, int x) {
    return y >= 0 && y < static_cast<int>(w.size()) && x >= 0 && x < static_cast<int>(width) &&
           w[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  };
  for (int row = 0; row < kRows; ++row) {
    Row& out = p.rows[static_cast<std::size_t>(row)];
    for (int x = 0; x < static_cast<int>(width); ++x) {
      char32_t c = U' ';
      if (d.half) {
        bool up = at(2 * row, x), down = at(2 * row + 1, x);
        c = up && down ? U'\u2588' : up ? U'\u2580' : down ? U'\u2584' : U' ';
      } else if (at(row, x)) {
        c = d.ink;
      } else if (d.shadow == Shadow::light && at(row - 1, x - 1)) {
        c = U'\u2591';
      }
      out.append(static_cast<std::size_t>(d.columns), c);
    }
  }
  return p;
}

}  // namespace fontsmith
