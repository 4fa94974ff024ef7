// Loading the chosen font data files into the glyph table, and finding a file
// of the current directory without regard to case.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "fonts/field_reader.hpp"
#include "fonts/font_state.hpp"

namespace fonts {

// What the loading display is told while the chosen files are read.
struct LoadProgress {
  std::function<void(int file)> reading;     // before chosen file `file` is read
  std::function<void(int file)> unreadable;  // when it could not be read
};
// The program draws rows of at most 79 columns: a glyph of 80 is as
// undrawable as any wider one, so its loaded fonts keep no more.
inline constexpr std::size_t kProgramLongestGlyph = 80;
// Reads choice_index files into slots 1.., telling `progress` of each.
void load_fonts(FontState& fonts, const LoadProgress& progress);
// Reads one FONT-xx.DAT file (942 fields) into a slot; false when it could not be opened or read.
// A glyph keeps at most its first `longest_glyph` columns; only the 942 fields are read.
bool load_font_file(GlyphTable& table, int slot, const std::filesystem::path& path,
                    std::size_t longest_glyph = kLongestField);

}  // namespace fonts
