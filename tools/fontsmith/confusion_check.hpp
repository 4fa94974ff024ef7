// The confusion check: characters a reader could take for one another. A
// font drawn in pixels of block ink is compared on its pixels (a pixel as
// many columns wide as the font draws it, a half block as two pixel rows),
// text art on its cells.
#pragma once

#include <string>
#include <vector>

#include "dat_file.hpp"

namespace fontsmith {

struct Confusions {
  std::vector<std::string> faults;    // required characters drawn alike
  std::vector<std::string> warnings;  // letters and digits nearly alike
};

// How far two pictures lie apart, at the best of their alignments side to side.
struct Difference {
  int units = 0;  // pixels (cells) that differ
  int rows = 0;   // pixel rows (rows) that differ
};

// Pairs that differ in at most one row or in at most this many units are near.
inline constexpr int kNearUnits = 2;

Confusions find_confusions(const FontRows& rows);

}  // namespace fontsmith
