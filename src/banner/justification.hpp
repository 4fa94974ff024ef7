// Where a banner stands in the width: flush left, centred or flush right,
// by figlet's rules.
#pragma once

#include "banner/canvas.hpp"

namespace banner {

enum class Justification { left, centre, right };

// The blanks before each row of a banner `banner_width` wide: none for left,
// (width - banner_width) / 2 rounded down for centre, width - 1 - banner_width
// for right; never fewer than none.
int justified_indent(Justification justification, int banner_width, int width);

// The banner with those blanks put before each of its rows.
void justify(Canvas& canvas, Justification justification, int width);

}  // namespace banner
