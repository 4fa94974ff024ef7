// Built-in public-domain bitmaps for characters a source font does not draw.
#pragma once

#include <optional>

#include "bitmap_font.hpp"

namespace fontsmith {

// A fallback glyph for a font whose capitals stand `capital_height` pixels
// above the baseline with strokes `weight` pixels wide.
std::optional<BitmapGlyph> fallback_bitmap(char32_t ch, int capital_height, int weight);

// A glyph drawn for capitals `source_caps` pixels high, made for capitals
// `height` high: one about as tall as they are gives up (or repeats) the rows
// most like a neighbour and stands on the baseline; a smaller one keeps its
// size, moving down in proportion where the capitals shrink.
BitmapGlyph fit_height(BitmapGlyph g, int source_caps, int height);

}  // namespace fontsmith
