// Frames: box lines around a banner with one blank row inside above and
// below and one blank column on each side, the rows a font inks between.
#pragma once

#include <optional>
#include <string_view>

#include "banner/canvas.hpp"
#include "fonts/fig_font.hpp"

namespace render::filters {

enum class FrameStyle { single, twin, rounded, heavy };

// "single", "double", "rounded" or "heavy".
std::optional<FrameStyle> parse_frame_style(std::string_view name);

// The rows of a line of a font that its printable ASCII characters ink,
// `top` to `bottom`, 0 at the top of the font's `height` rows.
struct InkRows {
  int top = 0;
  int bottom = 0;
  int height = 0;
  // The same rows seen upside down.
  InkRows flopped() const { return {height - 1 - bottom, height - 1 - top, height}; }
};

// Nullopt for a font whose printable ASCII characters ink nothing.
std::optional<InkRows> ink_rows(const fonts::FigFont& font);

// The banner inside a frame around the box of its widest row (trailing
// blanks aside); the frame's cells are marked as the frame's, not a letter's.
// With the font's ink rows the frame holds those rows (of the first and the
// last line of the banner), so that one font's frames have one height; rows
// the banner inks outside them are kept all the same. Without, it holds the
// rows the banner inks.
banner::Canvas framed(const banner::Canvas& canvas, FrameStyle style,
                      const std::optional<InkRows>& font_rows = std::nullopt);

}  // namespace render::filters
