// The loaded glyph pictures: slots 0..4 x codes 0..157 x rows 0..6, each entry
// a text whose length is its width in columns. Codes above 157 have no entries
// and read as empty.
#pragma once

#include <array>
#include <string>

namespace fonts {

inline constexpr int kSlots = 5;      // 0..4, 1..4 used
inline constexpr int kCodes = 158;    // 0..157, 1..157 used
inline constexpr int kGlyphRows = 7;  // 0..6, 1..6 used
inline constexpr int kLastCode = 157;

class GlyphTable {
 public:
  // Entry (slot, code, row); anything outside the table reads as the empty text.
  const std::string& entry(int slot, int code, int row) const;
  void set(int slot, int code, int row, std::string text);
  // Every entry becomes empty; the shape stays.
  void reset();

 private:
  std::array<std::array<std::array<std::string, kGlyphRows>, kCodes>, kSlots> entries_{};
};

}  // namespace fonts
