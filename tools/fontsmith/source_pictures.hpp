// What a source font gives the font builder: its own pictures by Unicode
// character, and the way to draw a missing one in the same technique.
#pragma once

#include <functional>
#include <map>
#include <optional>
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
  // Our own drawings (--drawings), which replace the source's pictures.
  std::map<char32_t, Picture> drawings;
  // The fallback picture of a character the source lacks, drawn in the
  // technique of the font's capitals and standing on their baseline.
  std::function<std::optional<Picture>(char32_t)> fallback;
  // Draws a composed picture again as the font draws its own, where the
  // font adds to its ink (a shadow); unset otherwise.
  std::function<Picture(const Picture&)> redraw;
  MarkStyle marks;                 // composed letters draw their marks alike
  std::vector<std::string> notes;  // source glyphs left out, and why
  // Letters and digits that lost a horizontal stroke of the source where no
  // choice of rows kept them all.
  std::u32string lost_strokes;
  // Letters and digits of a taller text-art source that gave up a row no
  // neighbour repeats, their strokes kept (a 7-row S whose rows all differ).
  std::u32string lost_rows;
};

// The characters whose strokes fitting must keep: A-Z, a-z and 0-9.
inline bool keeps_strokes(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
}

SourcePictures art_pictures(const ArtFont& font, const ConvertOptions& options);
SourcePictures bitmap_pictures(const BitmapFont& font, const ConvertOptions& options);

}  // namespace fontsmith
