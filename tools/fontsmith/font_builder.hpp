// Building the pictures of codes 1-157 from a source: its own pictures first,
// then composed letters, then fallback bitmaps; letter spacing, the blank's
// width and the sample picture of code 155.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "options.hpp"
#include "picture.hpp"
#include "source_pictures.hpp"

namespace fontsmith {

inline constexpr int kFirstCode = 1;
inline constexpr int kLastCode = 157;
inline constexpr int kSampleCode = 155;
// The sample box is 43 columns inside its frame, and the picture starts in its
// second column, so 42 columns show without covering the frame.
inline constexpr int kSampleWidth = 42;
inline constexpr int kRowLimit = 79;

struct BuiltFont {
  std::array<Picture, kLastCode + 1> pictures{};  // by code; 0 unused
  std::vector<std::string> notes;                 // how missing characters were filled
  std::vector<std::string> warnings;              // what the font lost against its source
  int source_capitals = 0;                        // capitals drawn by the source (or our drawings)
};

BuiltFont build_font(const SourcePictures& source, const ConvertOptions& options);

// The sample picture: "ABC" in the font, or "AB" (or "A") where that is too
// wide, centred in the sample box by blank columns on its left.
Picture sample_picture(const std::array<Picture, kLastCode + 1>& pictures);

// A character's name for messages: its code, the character and its Unicode value.
std::string describe_code(int code);

}  // namespace fontsmith
