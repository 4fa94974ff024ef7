// Rewriting the characters of text art so that code page 437 can hold them:
// heavy box lines, quadrant blocks, and the quotation mark a row cannot contain.
#pragma once

#include "options.hpp"
#include "picture.hpp"

namespace fontsmith {

Row rewrite_art_row(const Row& row, const ConvertOptions& options);

}  // namespace fontsmith
