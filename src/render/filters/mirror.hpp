// Mirrors of a banner: --flip left to right, --flop upside down, --rotate-180
// both. Each character with a mirror image is swapped for it; the tables are
// symmetric, so a mirror applied twice gives back the banner. The half turn
// has a table of its own, since two characters that the flip and the flop
// send round in a ring of three must pair off for it.
#pragma once

#include <utility>
#include <vector>

#include "banner/canvas.hpp"

namespace render::filters {

enum class Mirror { flip, flop, rotate_180 };

// The character seen in a mirror; itself when it has no mirror image.
char32_t flipped(char32_t ch);
char32_t flopped(char32_t ch);
char32_t rotated(char32_t ch);

// Every swap of a table, each pair once in each order.
const std::vector<std::pair<char32_t, char32_t>>& flip_table();
const std::vector<std::pair<char32_t, char32_t>>& flop_table();
const std::vector<std::pair<char32_t, char32_t>>& rotate_table();

// Mirrored within the box of the widest row (trailing blanks aside); each
// cell keeps the letter that drew it.
banner::Canvas mirrored(const banner::Canvas& canvas, Mirror mirror);

}  // namespace render::filters
