// The command-line face's door to the engine. Rendering with a width limit and
// centring on a screen of any width are the program's rules with 79 and 80
// replaced by the given width; bytes and saving are the program's own code.
#include "cli/engine.hpp"

#include <algorithm>
#include <cmath>

#include "banner/output_file.hpp"
#include "fonts/font_loading.hpp"

namespace cli {

Built build_rows(const fonts::GlyphTable& table, int slot, std::string_view line, int width_limit) {
  static const std::string kNoPicture;
  Built built;
  for (int r = 1; r <= 6; ++r) {
    std::string& row = built.rows[r];
    for (const char ch : line) {
      const int code = static_cast<unsigned char>(ch);
      const std::string& picture = code <= fonts::kLastCode ? table.entry(slot, code, r) : kNoPicture;
      if (row.size() + picture.size() > static_cast<std::size_t>(width_limit)) break;
      row += picture;
      built.last_width = static_cast<int>(row.size());
    }
  }
  return built;
}

int centred_offset(int banner_width, int screen_width) {
  int offset = static_cast<int>(std::floor(screen_width / 2.0 - banner_width / 2.0));
  // The lower limit first, as the program applies them.
  offset = std::max(offset, 1);
  return std::min(offset, screen_width - 1 - banner_width);
}

std::string banner_bytes(const BannerRows& rows, bool line_empty, int offset, bool separator) {
  return banner::banner_bytes(rows, line_empty, offset, separator);
}

std::string append_to_file(const std::filesystem::path& file, std::string_view bytes) {
  return banner::append_bytes(file, bytes);
}

bool load_font_file(fonts::GlyphTable& table, int slot, const std::filesystem::path& path) {
  return fonts::load_font_file(table, slot, path);
}

std::filesystem::path output_file_for(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return fonts::find_file_nocase(name).value_or(name);
}

}  // namespace cli
