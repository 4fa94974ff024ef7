// The one font a run renders with: its glyph table and, per character code,
// the width of each row and whether it has a picture at all.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "fonts/glyph_table.hpp"

namespace cli {

inline constexpr int kSlot = 1;  // the slot the face loads its font into

struct Font {
  Font();
  // Reads the file into the table (emptied first); false when it could not be read.
  bool load(const std::filesystem::path& file);

  std::unique_ptr<fonts::GlyphTable> table;      // large: kept off the stack
  std::array<std::array<int, 7>, 256> widths{};  // [code][row], 0 past the table
  std::array<bool, 256> has_picture{};           // some row of it is not empty

 private:
  bool used_ = false;  // a font was loaded before: the table must be emptied
};

// Why a font file could not be read, in a few words.
std::string unreadable_reason(const std::filesystem::path& file);

}  // namespace cli
