// The four frames as tables of their six pieces.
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

constexpr std::array<Pieces, 4> kFrames = {{
    {"single", U'┌', U'┐', U'└', U'┘', U'─', U'│'},
    {"double", U'╔', U'╗', U'╚', U'╝', U'═', U'║'},
    {"rounded", U'╭', U'╮', U'╰', U'╯', U'─', U'│'},
    {"heavy", U'┏', U'┓', U'┗', U'┛', U'━', U'┃'},
}};

banner::Cell frame_cell(char32_t ch) {
  return banner::Cell{ch, banner::Cell::kFrame};
}

}  // namespace

std::optional<FrameStyle> parse_frame_style(std::string_view name) {
  for (std::size_t i = 0; i < kFrames.size(); ++i)
    if (kFrames[i].name == name) return static_cast<FrameStyle>(i);
  return std::nullopt;
}

banner::Canvas framed(const banner::Canvas& canvas, FrameStyle style) {
  const Pieces& p = kFrames[static_cast<std::size_t>(style)];
  const std::size_t width = box_width(canvas);
  const auto edge = [&](char32_t left, char32_t right) {
    banner::CanvasRow row(width + 4, frame_cell(p.across));
    row.front() = frame_cell(left);
    row.back() = frame_cell(right);
    return row;
  };
  banner::Canvas out;
  out.rows.reserve(canvas.rows.size() + 2);
  out.rows.push_back(edge(p.top_left, p.top_right));
  for (const auto& row : canvas.rows) {
    banner::CanvasRow& inside = out.rows.emplace_back(width + 4);
    inside.front() = inside.back() = frame_cell(p.down);
    std::copy_n(row.begin(), std::min(row.size(), width), inside.begin() + 2);
  }
  out.rows.push_back(edge(p.bottom_left, p.bottom_right));
  return out;
}

}  // namespace render::filters
