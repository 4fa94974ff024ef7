// Applying the filters one after another.
#include "render/filters/filters.hpp"

namespace render::filters {

banner::Canvas filtered(banner::Canvas canvas, const std::vector<Filter>& filters,
                        const std::optional<InkRows>& font_rows) {
  // The font's rows where they stand now: upside down after a mirror that
  // turns the banner over.
  std::optional<InkRows> rows = font_rows;
  for (const Filter& f : filters) {
    if (const auto* style = std::get_if<FrameStyle>(&f)) {
      canvas = framed(canvas, *style, rows);
      rows.reset();  // a frame around a frame holds it whole
    } else {
      const Mirror mirror = std::get<Mirror>(f);
      canvas = mirrored(canvas, mirror);
      if (rows && mirror != Mirror::flip) rows = rows->flopped();
    }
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
