// The filters between the layout and the colouring: frames and mirrors,
// applied in the order the command line gives them.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "banner/canvas.hpp"
#include "render/filters/frame.hpp"
#include "render/filters/mirror.hpp"

namespace render::filters {

using Filter = std::variant<FrameStyle, Mirror>;

// `font_rows`: the font's ink rows, which a frame holds (frame.hpp).
banner::Canvas filtered(banner::Canvas canvas, const std::vector<Filter>& filters,
                        const std::optional<InkRows>& font_rows = std::nullopt);

// Columns the filters add to a banner's width (a frame adds four).
int added_width(const std::vector<Filter>& filters);

}  // namespace render::filters
