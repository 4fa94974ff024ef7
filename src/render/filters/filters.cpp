// Applying the filters one after another.
#include "render/filters/filters.hpp"

namespace render::filters {

banner::Canvas filtered(banner::Canvas canvas, const std::vector<Filter>& filters) {
  for (const Filter& f : filters) {
    if (const auto* style = std::get_if<FrameStyle>(&f))
      canvas = framed(canvas, *style);
    else
      canvas = mirrored(canvas, std::get<Mirror>(f));
  }
  return canvas;
}

int added_width(const std::vector<Filter>& filters) {
  int added = 0;
  for (const Filter& f : filters)
    if (std::holds_alternative<FrameStyle>(f)) added += 4;
  return added;
}

}  // namespace render::filters
