// The four frames as tables of their six pieces, and the rows a frame keeps.
#include "render/filters/frame.hpp"

#include <algorithm>
#include <array>

#include "render/cells.hpp"

namespace render::filters {
namespace {

struct Pieces {
  std::string_view name;
  char32_t top_left, top_right, bottom_left, bottom_right, across, down;
};

// The order must match FrameStyle, since parse_frame_style casts an index here to a style and
// framed casts the style back: "double" at 1 is FrameStyle::twin.
constexpr std::array<Pieces, 4> kFrames = {{
    {"single", U'┌', U'┐', U'└', U'┘', U'─', U'│'},
    {"double", U'╔', U'╗', U'╚', U'╝', U'═', U'║'},
    {"rounded", U'╭', U'╮', U'╰', U'╯', U'─', U'│'},
    {"heavy", U'┏', U'┓', U'┗', U'┛', U'━', U'┃'},
}};

banner::Cell frame_cell(char32_t ch) {
  return banner::Cell{ch, banner::Cell::kFrame};
}

bool inks(const banner::CanvasRow& row) {
  return std::any_of(row.begin(), row.end(), [](const banner::Cell& c) { return is_ink(c.ch); });
}

}  // namespace

// The result spans all the glyphs: one inking rows 1 to 4 and another 3 to 5 give 1 to 5. Missing
// or blank glyphs add nothing.
std::optional<InkRows> ink_rows(const fonts::FigFont& font) {
  std::optional<InkRows> rows;
  for (char32_t ch = U'!'; ch <= U'~'; ++ch) {
    const fonts::FigGlyph* glyph = font.glyph(ch);
    if (glyph == nullptr) continue;
    for (int r = 0; r < glyph->height(); ++r) {
      const std::u32string_view row = glyph->row(r);
      if (std::none_of(row.begin(), row.end(), is_ink)) continue;
      if (!rows) rows = InkRows{r, r, font.height};
      rows->top = std::min(rows->top, r);
      rows->bottom = std::max(rows->bottom, r);
    }
  }
  return rows;
}

std::optional<FrameStyle> parse_frame_style(std::string_view name) {
  for (std::size_t i = 0; i < kFrames.size(); ++i)
    if (kFrames[i].name == name) return static_cast<FrameStyle>(i);
  return std::nullopt;
}

banner::Canvas framed(const banner::Canvas& canvas, FrameStyle style,
                      const std::optional<InkRows>& font_rows) {
  const Pieces& p = kFrames[static_cast<std::size_t>(style)];
  const std::size_t width = box_width(canvas);
  const auto edge = [&](char32_t left, char32_t right) {
    banner::CanvasRow row(width + 4, frame_cell(p.across));
    row.front() = frame_cell(left);
    row.back() = frame_cell(right);
    return row;
  };
  // Rows first to last - 1 are kept: the font's ink rows, counted from the
  // top for the first line and from the bottom for the last, widened to
  // every row the banner inks.
  const auto rows = static_cast<std::ptrdiff_t>(canvas.rows.size());
  // An empty range turned inside out, so that without font rows the first inked row sets both ends
  // through min and max.
  std::ptrdiff_t first = rows;
  std::ptrdiff_t last = 0;
  if (font_rows) {
    first = font_rows->top;
    // With 12 banner rows and a font of height 6 inking rows 1 to 4, first is 1 and last is 12 - 6
    // + 4 + 1 = 11, so rows 1 to 10 stay.
    last = rows - font_rows->height + font_rows->bottom + 1;
  }
  for (std::ptrdiff_t r = 0; r < rows; ++r)
    if (inks(canvas.rows[static_cast<std::size_t>(r)])) {
      first = std::min(first, r);
      last = std::max(last, r + 1);
    }
  first = std::clamp<std::ptrdiff_t>(first, 0, rows);
  // The lower bound is first, so last - first cannot go negative in the reserve below. A banner
  // without ink or font rows gets first = last = rows and a frame of four rows around nothing.
  last = std::clamp<std::ptrdiff_t>(last, first, rows);
  const auto blank_row = [&] {
    banner::CanvasRow row(width + 4);
    row.front() = row.back() = frame_cell(p.down);
    return row;
  };
  banner::Canvas out;
  out.rows.reserve(static_cast<std::size_t>(last - first) + 4);
  out.rows.push_back(edge(p.top_left, p.top_right));
  out.rows.push_back(blank_row());
  for (std::ptrdiff_t r = first; r < last; ++r) {
    const banner::CanvasRow& row = canvas.rows[static_cast<std::size_t>(r)];
    banner::CanvasRow& inside = out.rows.emplace_back(blank_row());
    // Offset 2 skips the side line and the blank column. A row may be shorter than the box, or
    // longer by trailing blanks that would overwrite the right side, hence the min.
    std::copy_n(row.begin(), std::min(row.size(), width), inside.begin() + 2);
  }
  out.rows.push_back(blank_row());
  out.rows.push_back(edge(p.bottom_left, p.bottom_right));
  return out;
}

}  // namespace render::filters
