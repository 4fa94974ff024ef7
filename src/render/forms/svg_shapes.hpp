// The shapes the SVG picture draws in place of characters: block elements as
// rectangles, shades as ink at part opacity, and box-drawing lines as strokes
// through the cell's centre lines (two strokes, either side, for a double line).
#pragma once

#include <optional>
#include <vector>

namespace render::forms {

inline constexpr int kCellWidth = 10;
inline constexpr int kCellHeight = 20;

// A part of a cell, in pixels from its top left corner.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

struct Block {
  std::vector<Box> boxes;
  double opacity = 1;  // below 1 for the shades
  bool whole_width() const { return boxes.size() == 1 && boxes[0].x == 0 && boxes[0].width == kCellWidth; }
};

// The rectangles of a block element or a shade; nullopt for other characters.
std::optional<Block> block_shape(char32_t ch);

// A straight or curved stroke, in pixels from the cell's top left corner.
struct Stroke {
  double x1, y1, x2, y2;
  std::optional<std::pair<double, double>> bend;  // the control point of a rounded corner
  int width = 2;
};

// The strokes of a box-drawing character (solid lines, arcs and diagonals);
// empty for any other character.
std::vector<Stroke> box_strokes(char32_t ch);

}  // namespace render::forms
