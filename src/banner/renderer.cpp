// Rendering a line: the six banner rows built in one slot, each cut on its
// own at the width limit.
#include "banner/renderer.hpp"

#include <algorithm>
#include <string>

namespace banner {

BuiltRows build_rows(const fonts::GlyphTable& table, int slot, std::string_view line, int width_limit) {
  static const std::string kNoPicture;
  const auto limit = static_cast<std::size_t>(std::max(width_limit, 0));
  BuiltRows built;
  for (int r = 1; r <= 6; ++r) {
    std::string& row = built.rows[r];
    row.reserve(std::min(limit, static_cast<std::size_t>(kWidthLimit)));
    for (const char ch : line) {
      const int code = static_cast<unsigned char>(ch);
      // Codes past the table have no picture: they take no columns.
      const std::string& picture = code <= fonts::kLastCode ? table.entry(slot, code, r) : kNoPicture;
      if (row.size() + picture.size() > limit) {
        ++built.cuts;
        break;
      }
      row += picture;
      built.last_width = static_cast<int>(row.size());
    }
  }
  return built;
}

}  // namespace banner
