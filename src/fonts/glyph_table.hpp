// The pictures of the loaded fonts: a slot for each font file a run may load,
// six rows for each code up to 157 (¥, the last a font file and the function
// keys cover), each row a text as wide as it is long. Other codes draw nothing.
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
