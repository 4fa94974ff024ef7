// Drawings of our own that replace a source's pictures of some characters
// (`--drawings FILE`): pixel drawings for bitmap fonts, text art for
// FIGlet and TOIlet fonts, each in the font's own grid.
//
// The file is UTF-8 text. Lines before the first drawing are notes. A line
// "== C" (C the character, anything after it a comment) starts a drawing;
// its rows follow, one a line, up to the next "==" line or the end, blank
// lines after the last row aside. A pixel row is `#` (ink) and `.` (blank);
// a text-art row ends with the end mark `@`, which is not part of it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture.hpp"

namespace fontsmith {

struct Drawings {
  std::vector<std::string> notes;                     // the lines before the first drawing
  std::map<char32_t, std::vector<Row>> by_character;  // rows as written, end marks removed
};

enum class DrawingKind { pixels, text };

// Reads a drawings file's text, its rows checked as the kind given (left as
// written without one); throws Error naming the line at fault.
Drawings parse_drawings(std::string_view text, std::optional<DrawingKind> kind);
Drawings read_drawings(const std::filesystem::path& path, std::optional<DrawingKind> kind);

// The drawings file a font index line's options name (--drawings FILE), if any.
std::optional<std::string> drawings_option(const std::string& options);

}  // namespace fontsmith
