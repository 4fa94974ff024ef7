// The program's font data: the catalog read from FONTS.DIR, the files chosen
// from it, the loaded glyph table and the slot in use.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "fonts/field_reader.hpp"
#include "fonts/glyph_table.hpp"

namespace fonts {

// The catalog positions chosen on the selection screen: 1 the first file (slot 1), 2 the second.
using FontChoice = std::array<int, 11>;

struct FontState {
  std::array<std::string, 27> font_catalog{};  // positions 1..26
  int catalog_count = 0;
  std::string catalog_line;
  FontChoice font_choice{};  // positions 1..2 used
  int choice_index = 0;
  GlyphTable glyph_table;
  int current_slot = 0;
  int font_key = 0;
  int name_index = 0;
  // The catalog file while it is open (from start-up or the run sequence
  // until its end marker is read).
  std::optional<FieldReader> catalog_file;
};

}  // namespace fonts
