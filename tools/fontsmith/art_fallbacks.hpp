// Our own text-art drawings of the characters text-art sources lack (the
// pictographs of codes 1-31 and 127, signs, a few punctuation marks): in
// ASCII line art, and in double box lines for fonts drawn with box lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "picture.hpp"

namespace fontsmith {

enum class ArtStyle { ascii, box };

struct ArtDrawing {
  std::vector<Row> rows;  // top to bottom, equal widths
  int descent = 0;        // rows below the baseline
};

// The drawing of a character in a style, the tall one (five rows above the
// baseline) where there is one and the font's capitals are at least that tall.
std::optional<ArtDrawing> art_drawing(char32_t ch, ArtStyle style, int capital_rows);

// Places a drawing with its baseline under `baseline_row` (0 is the top row);
// rows that would fall outside the six are given up from the top.
Picture place_drawing(const ArtDrawing& d, int baseline_row);

}  // namespace fontsmith
