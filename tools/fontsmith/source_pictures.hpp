// What a source font gives the font builder: its own pictures by Unicode
// character, and the way to draw a fallback bitmap in the same technique.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art_font.hpp"
#include "bitmap_font.hpp"
#include "compose.hpp"
#include "fallback_glyphs.hpp"
#include "options.hpp"
#include "picture.hpp"

namespace fontsmith {

struct SourcePictures {
  std::map<char32_t, Picture> pictures;
  // Draws a fallback glyph, baseline aligned with the font's capitals.
  std::function<Picture(const BitmapGlyph&)> draw_fallback;
  FallbackSize fallback_size = FallbackSize::large;
  MarkStyle marks;                 // composed letters draw their marks alike
  std::vector<std::string> notes;  // source glyphs left out, and why
};

SourcePictures art_pictures(const ArtFont& font, const ConvertOptions& options);
SourcePictures bitmap_pictures(const BitmapFont& font, const ConvertOptions& options);

}  // namespace fontsmith
