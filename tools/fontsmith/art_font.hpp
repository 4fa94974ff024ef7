// FIGlet (.flf, Latin-1 or UTF-8) and TOIlet (.tlf, UTF-8) fonts: text-art glyphs of a
// fixed number of rows, read as the source draws them (no smushing).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture.hpp"

namespace fontsmith {

struct ArtFont {
  int height = 0;
  int baseline = 0;                             // rows from the top down to the bottom of the capitals
  std::map<char32_t, std::vector<Row>> glyphs;  // hardblanks already blanks
  std::map<char32_t, std::vector<Row>> raw;     // as the source draws them, hardblanks kept
  std::vector<std::string> comments;            // UTF-8
  int old_layout = 0;                           // the source's own layout, for its twin
  std::optional<int> full_layout;
};

// Reads a .flf or .tlf file (plain or compressed); throws Error.
ArtFont parse_art_font(std::string_view bytes);

}  // namespace fontsmith
