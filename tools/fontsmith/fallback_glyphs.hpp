// Built-in public-domain bitmaps for characters a source font does not draw.
#pragma once

#include <optional>

#include "bitmap_font.hpp"

namespace fontsmith {

enum class FallbackSize { small, large };  // 5x7 cells or 6x12 cells

std::optional<BitmapGlyph> fallback_glyph(char32_t ch, FallbackSize size);

}  // namespace fontsmith
