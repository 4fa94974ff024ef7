// The fonts the preview steps through: every font -f could pick, ours first
// (each code once), then each folder's FIGlet and TOIlet fonts (each name
// once), with the -f value that picks exactly that file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fonts/font_folders.hpp"

namespace preview {

struct FontChoice {
  std::string pick;  // the -f value: a code or name, else the file name, else its path
  std::string code;  // ours: e.g. "SL"; else ""
  std::string name;  // the index's name for ours, the file's stem for the others
  fonts::Path file;
  fonts::Path folder;
  bool ours = false;
};

std::vector<FontChoice> font_roster(const std::vector<std::string>& dirs);

// Whether a font's code, name or file name holds `filter`, ASCII letters
// without regard to case; every font matches an empty one.
bool matches(const FontChoice& font, std::string_view filter);

}  // namespace preview
