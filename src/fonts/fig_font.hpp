// A font as standard output draws it: a FIGlet or TOIlet font at its own
// height, or one of our FONT-xx.DAT fonts seen the same way. Pictures keep the
// font's hardblanks as kHardblank, since fitting letters treats them apart.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace fonts {

// Whatever character a font uses for its hardblank, its pictures hold this.
inline constexpr char32_t kHardblank = 0xFFFF;

enum class PrintDirection { left_to_right, right_to_left };

// One character's picture: `height` rows, end marks removed, as the font draws it.
struct FigGlyph {
  std::vector<std::u32string> rows;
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
    return found == others_.end() ? nullptr : &pictures_[found->second];
  }
  // A later picture of the same character replaces the earlier one.
  void set_glyph(char32_t ch, FigGlyph glyph) {
    std::int32_t& at = ch < kDirect ? direct_[ch] : others_.try_emplace(ch, -1).first->second;
    if (at < 0) {
      at = static_cast<std::int32_t>(pictures_.size());
      pictures_.push_back(std::move(glyph));
    } else {
      pictures_[static_cast<std::size_t>(at)] = std::move(glyph);
    }
  }

 private:
  // Latin-1 looked up directly, everything else through the map.
  static constexpr char32_t kDirect = 256;
  std::array<std::int32_t, kDirect> direct_ = filled();
  std::unordered_map<char32_t, std::int32_t> others_;
  std::vector<FigGlyph> pictures_;
  static constexpr std::array<std::int32_t, kDirect> filled() {
    std::array<std::int32_t, kDirect> a{};
    a.fill(-1);
    return a;
  }
};

}  // namespace fonts
