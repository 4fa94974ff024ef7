// The program's font data: the catalog read from FONTS.DIR, the files chosen
// from it, the loaded glyph table and the slot in use.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "fonts/field_reader.hpp"
#include "fonts/glyph_table.hpp"

namespace fonts {

// The most entries a catalog offers: the selection screen lists 26, in two
// columns of 13.
inline constexpr std::size_t kCatalogLimit = 26;

// The catalog positions (1 up) chosen on the selection screen for the two
// slots a run loads, 0 while none is chosen: slot 1's file, then slot 2's.
struct FontChoice {
  int first = 0;
  int second = 0;

  // The position chosen for slot 1 or 2; any other slot has none.
  int of_slot(int slot) const { return slot == 1 ? first : slot == 2 ? second : 0; }
  void choose(int slot, int position) {
    if (slot == 1) first = position;
    if (slot == 2) second = position;
  }
  bool operator==(const FontChoice&) const = default;
};

struct FontState {
  // The catalog's entries (FONT-xx) in the order of FONTS.DIR, at most
  // kCatalogLimit; catalog position n is font_catalog[n - 1].
  std::vector<std::string> font_catalog;
  std::string catalog_line;
  FontChoice font_choice;
  int choice_index = 0;
  GlyphTable glyph_table;
  int current_slot = 0;
  int font_key = 0;
  int name_index = 0;
  // The catalog file while it is open (from start-up or the run sequence
  // until its end marker is read).
  std::optional<FieldReader> catalog_file;

  // The entry at catalog position n (1 up), "" where the catalog has none.
  std::string catalog_entry(int position) const {
    const bool listed = position >= 1 && static_cast<std::size_t>(position) <= font_catalog.size();
    return listed ? font_catalog[static_cast<std::size_t>(position) - 1] : std::string();
  }
};

}  // namespace fonts
