// A font as standard output draws it: a FIGlet or TOIlet font at its own
// height, or one of our FONT-xx.DAT fonts seen the same way. Pictures keep the
// font's hardblanks as kHardblank, since fitting letters treats them apart.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fonts {

// Whatever character a font uses for its hardblank, its pictures hold this.
inline constexpr char32_t kHardblank = 0xFFFF;
inline constexpr char32_t kLastUnicode = 0x10FFFF;

// A font's code as a character: negative codes (a font's own tables) and
// codes past Unicode up to 2^31 - 1 (ISO 2022's sets) take the values past
// Unicode; nullopt for a code no font can give.
inline std::optional<char32_t> code_character(long long code) {
  if (code < -2147483648LL || code > 2147483647LL) return std::nullopt;
  return static_cast<char32_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(code)));
}

enum class PrintDirection { left_to_right, right_to_left };

// One character's picture: height() rows, end marks removed, as the font
// draws them (rows may differ in width where the font is drawn so). The rows
// share one block of cells, since a font of thousands of pictures must stay
// small in memory.
class FigGlyph {
 public:
  FigGlyph() = default;
  FigGlyph(std::initializer_list<std::u32string_view> rows) {
    for (const std::u32string_view r : rows) add_row(r);
  }
  // `rows` rows of one width, one after another in `cells`.
  FigGlyph(std::u32string cells, int rows) : cells_(std::move(cells)) {
    if (rows <= 0) return;
    const std::size_t width = cells_.size() / static_cast<std::size_t>(rows);
    width_ = static_cast<int>(width);
    ends_.reserve(static_cast<std::size_t>(rows));
    for (std::size_t r = 1; r <= static_cast<std::size_t>(rows); ++r)
      ends_.push_back(static_cast<std::uint32_t>(r * width));
  }

  int height() const { return static_cast<int>(ends_.size()); }
  // Row r, 0 at the top; empty past the last row.
  std::u32string_view row(int r) const {
    if (r < 0 || r >= height()) return {};
    const std::size_t begin = r == 0 ? 0 : ends_[static_cast<std::size_t>(r) - 1];
    return std::u32string_view(cells_).substr(begin, ends_[static_cast<std::size_t>(r)] - begin);
  }
  int width() const { return width_; }  // of the widest row

  void add_row(std::u32string_view cells) {
    cells_ += cells;
    ends_.push_back(static_cast<std::uint32_t>(cells_.size()));
    width_ = std::max(width_, static_cast<int>(cells.size()));
  }
  // No rows, the room for them kept (a copy takes only what its rows need).
  void clear() {
    cells_.clear();
    ends_.clear();
    width_ = 0;
  }
  // Roughly what the picture takes in memory.
  std::size_t bytes() const {
    return sizeof(FigGlyph) + cells_.capacity() * sizeof(char32_t) + ends_.capacity() * sizeof(std::uint32_t);
  }

  bool operator==(const FigGlyph& other) const { return cells_ == other.cells_ && ends_ == other.ends_; }

 private:
  std::u32string cells_;
  std::vector<std::uint32_t> ends_;  // where each row ends in cells_
  int width_ = 0;
};

struct FigFont {
  int height = 0;
  int baseline = 0;
  int max_length = 0;
  int old_layout = 0;              // -1 to 63
  std::optional<int> full_layout;  // absent in fonts older than the full layout
  PrintDirection direction = PrintDirection::left_to_right;
  std::vector<std::string> comments;  // UTF-8

  // The picture of a character, nullptr when the font has none.
  const FigGlyph* glyph(char32_t ch) const {
    if (ch < kDirect) return direct_[ch] < 0 ? nullptr : &pictures_[static_cast<std::size_t>(direct_[ch])];
    const auto found = others_.find(ch);
    return found == others_.end() ? nullptr : &pictures_[static_cast<std::size_t>(found->second)];
  }
  // A later picture of the same character replaces the earlier one.
  void set_glyph(char32_t ch, FigGlyph glyph) {
    std::int32_t& at = ch < kDirect ? direct_[ch] : others_.try_emplace(ch, -1).first->second;
    // Counted once in place: a short picture moved over a longer one may
    // keep the longer one's room.
    if (at < 0) {
      at = static_cast<std::int32_t>(pictures_.size());
      pictures_.push_back(std::move(glyph));
      pictures_bytes_ += pictures_.back().bytes() + (ch < kDirect ? 0 : kMapEntryBytes);
      if (ch <= kLastUnicode) codes_.push_back(ch);
    } else {
      FigGlyph& old = pictures_[static_cast<std::size_t>(at)];
      pictures_bytes_ -= old.bytes();
      old = std::move(glyph);
      pictures_bytes_ += old.bytes();
    }
  }
  // Room for `count` pictures, made once.
  void reserve(std::size_t count) {
    pictures_.reserve(count);
    codes_.reserve(count);
  }
  // Every character that has a picture, in the order they were first given;
  // codes past Unicode (a font's tables, a control file's sets) are not listed.
  const std::vector<char32_t>& codes() const { return codes_; }
  // Roughly what the pictures take in memory.
  std::size_t pictures_bytes() const { return pictures_bytes_; }

 private:
  // Latin-1 looked up directly, everything else through the map.
  static constexpr char32_t kDirect = 256;
  static constexpr std::size_t kMapEntryBytes = 48;
  std::array<std::int32_t, kDirect> direct_ = filled();
  std::unordered_map<char32_t, std::int32_t> others_;
  std::vector<FigGlyph> pictures_;
  std::vector<char32_t> codes_;  // the character of each picture
  std::size_t pictures_bytes_ = 0;
  static constexpr std::array<std::int32_t, kDirect> filled() {
    std::array<std::int32_t, kDirect> a{};
    a.fill(-1);
    return a;
  }
};

}  // namespace fonts
