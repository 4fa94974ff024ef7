// The one rule for a font data file's name: FONT-xx.DAT in any case, the two
// characters of its code such as a catalog line carries through unchanged.
#pragma once

#include <string_view>

#include "core/ascii.hpp"

namespace core {

inline constexpr std::string_view kFontFilePrefix = "FONT-";
inline constexpr std::string_view kFontFileSuffix = ".DAT";

// Whether `name` (a file name, no folder) is one of the program's font files.
inline bool is_font_file_name(std::string_view name) {
  if (name.size() != kFontFilePrefix.size() + 2 + kFontFileSuffix.size()) return false;
  for (const char c : name.substr(kFontFilePrefix.size(), 2)) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || c == ',') return false;
  }
  return equal_ignoring_case(name.substr(0, kFontFilePrefix.size()), kFontFilePrefix) &&
         equal_ignoring_case(name.substr(name.size() - kFontFileSuffix.size()), kFontFileSuffix);
}

}  // namespace core
