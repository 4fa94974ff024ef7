// Frames: box lines around a banner with one blank column inside on each side.
#pragma once

#include <optional>
#include <string_view>

#include "banner/canvas.hpp"

namespace render::filters {

enum class FrameStyle { single, twin, rounded, heavy };

// "single", "double", "rounded" or "heavy".
std::optional<FrameStyle> parse_frame_style(std::string_view name);

// The banner inside a frame around the box of its widest row (trailing
// blanks aside); the frame's cells are marked as the frame's, not a letter's.
banner::Canvas framed(const banner::Canvas& canvas, FrameStyle style);

}  // namespace render::filters
