// A banner on its way to standard output: rows of cells between the layout
// and the writers. Each cell knows the input character whose picture put it
// there, so that colouring by letter survives fitting and mirrors.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace banner {

struct Cell {
  char32_t ch = U' ';
  // Index in the line of the character that drew the cell (the later one
  // where two letters share it); kNoLetter for cells no letter drew, kFrame
  // for the lines of a frame put around the banner.
  std::int32_t letter = kNoLetter;
  static constexpr std::int32_t kNoLetter = -1;
  static constexpr std::int32_t kFrame = -2;
};

using CanvasRow = std::vector<Cell>;

// One banner: its rows top to bottom; rows may differ in length.
struct Canvas {
  std::vector<CanvasRow> rows;
  int width() const {
    std::size_t widest = 0;
    for (const CanvasRow& r : rows) widest = std::max(widest, r.size());
    return static_cast<int>(widest);
  }
};

}  // namespace banner
