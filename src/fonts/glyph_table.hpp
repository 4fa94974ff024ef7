// The pictures of the loaded fonts: a slot for each font file a run may load,
// six rows for each code up to 157 (¥, the last a font file and the function
// keys cover), each row a text as wide as it is long. Other codes draw nothing.
#pragma once

#include <array>
#include <memory>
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

  GlyphTable() = default;
  GlyphTable(const GlyphTable& other);
  GlyphTable& operator=(const GlyphTable& other);
  GlyphTable(GlyphTable&&) noexcept = default;
  GlyphTable& operator=(GlyphTable&&) noexcept = default;
  ~GlyphTable() = default;

 private:
  // A slot is made when its first entry is set: an empty table costs no
  // memory to make, and a start that loads no font touches none.
  using Slot = std::array<std::array<std::string, kGlyphRows>, kCodes>;
  std::array<std::unique_ptr<Slot>, kSlots> slots_{};
};

}  // namespace fonts
