// The one font a run renders with: its glyph table and, per character code,
// the width of each row and whether it has a picture at all.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fonts/fig_font.hpp"
#include "fonts/glyph_table.hpp"

namespace fonts {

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

// What a font file gave: one of our fonts, loaded into `dat` or read straight
// into `dat_fig`, or a FIGlet or TOIlet font; or neither, and why.
struct LoadedFont {
  std::unique_ptr<Font> dat;
  std::optional<fonts::FigFont> dat_fig;  // ours as standard output sets it, before its layout
  std::optional<fonts::FigFont> fig;
  std::string problem;
};

// Reads whatever font `file` holds, told by its content; ours go into
// `table` (made when none is given), which comes back in `dat` either way.
// A font without a single picture is refused.
LoadedFont load_any_font(const std::filesystem::path& file, std::unique_ptr<Font> table = nullptr);
// The same for standard output alone: ours are read straight into `dat_fig`,
// with no glyph table, from the bytes the font's kind was told by; with
// `only` (in order), just the pictures of its characters, ours and FIGlet's alike.
LoadedFont load_font_to_set(const std::filesystem::path& file, std::u32string_view only = {});

// The kinds a font file can be, for the message that refuses one.
inline constexpr const char* kFontKinds =
    "a font is a FIGlet font (flf2a) or a TOIlet font (tlf2a), plain or zip- or gzip-compressed, "
    "or one of ours (FONT-xx.DAT) of quoted rows";

}  // namespace fonts
