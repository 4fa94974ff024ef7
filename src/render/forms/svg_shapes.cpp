// Geometry of the drawn characters. A light or heavy arm runs from its side
// of the cell to the centre; double arms are the walls of a channel, and where
// every arm is double the walls are the outline of the channels' union, so
// corners, tees and crossings join as the characters show them.
#include "render/forms/svg_shapes.hpp"

#include <array>

#include "render/filters/box_arms.hpp"

namespace render::forms {
namespace {

using filters::Arm;
using filters::Arms;

constexpr double kCx = kCellWidth / 2.0, kCy = kCellHeight / 2.0;
constexpr double kDx = 2, kDy = 3;  // a double line's strokes from the centre line
constexpr double kW = kCellWidth, kH = kCellHeight;

// Block elements in eighths of the cell: x0, x1, y0, y1, up to two rectangles.
struct Eighths {
  char32_t ch;
  std::array<std::array<int, 4>, 2> parts;
  int count;
};

constexpr std::array<Eighths, 28> kBlocks = {{
    {U'▀', {{{0, 8, 0, 4}}}, 1},
    {U'▁', {{{0, 8, 7, 8}}}, 1},
    {U'▂', {{{0, 8, 6, 8}}}, 1},
    {U'▃', {{{0, 8, 5, 8}}}, 1},
    {U'▄', {{{0, 8, 4, 8}}}, 1},
    {U'▅', {{{0, 8, 3, 8}}}, 1},
    {U'▆', {{{0, 8, 2, 8}}}, 1},
    {U'▇', {{{0, 8, 1, 8}}}, 1},
    {U'█', {{{0, 8, 0, 8}}}, 1},
    {U'▉', {{{0, 7, 0, 8}}}, 1},
    {U'▊', {{{0, 6, 0, 8}}}, 1},
    {U'▋', {{{0, 5, 0, 8}}}, 1},
    {U'▌', {{{0, 4, 0, 8}}}, 1},
    {U'▍', {{{0, 3, 0, 8}}}, 1},
    {U'▎', {{{0, 2, 0, 8}}}, 1},
    {U'▏', {{{0, 1, 0, 8}}}, 1},
    {U'▐', {{{4, 8, 0, 8}}}, 1},
    {U'▔', {{{0, 8, 0, 1}}}, 1},
    {U'▕', {{{7, 8, 0, 8}}}, 1},
    {U'▖', {{{0, 4, 4, 8}}}, 1},
    {U'▗', {{{4, 8, 4, 8}}}, 1},
    {U'▘', {{{0, 4, 0, 4}}}, 1},
    {U'▝', {{{4, 8, 0, 4}}}, 1},
    {U'▙', {{{0, 4, 0, 8}, {4, 8, 4, 8}}}, 2},
    {U'▚', {{{0, 4, 0, 4}, {4, 8, 4, 8}}}, 2},
    {U'▛', {{{0, 8, 0, 4}, {0, 4, 4, 8}}}, 2},
    {U'▜', {{{0, 8, 0, 4}, {4, 8, 4, 8}}}, 2},
    {U'▞', {{{4, 8, 0, 4}, {0, 4, 4, 8}}}, 2},
}};

bool twin(Arm a) {
  return a == Arm::twin;
}
bool single(Arm a) {
  return a == Arm::light || a == Arm::heavy;
}
int stroke_width(Arm a) {
  return a == Arm::heavy ? 4 : 2;
}

// A straight stroke whose ends inside the cell reach half its width further,
// so that strokes meeting there leave no notch at the corner.
Stroke line(double x1, double y1, double x2, double y2, int width = 2) {
  const auto inside = [](double x, double y) { return x > 0 && x < kW && y > 0 && y < kH; };
  const double half = width / 2.0;
  const double ux = x2 > x1 ? 1 : x2 < x1 ? -1 : 0, uy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
  if (inside(x1, y1)) x1 -= ux * half, y1 -= uy * half;
  if (inside(x2, y2)) x2 += ux * half, y2 += uy * half;
  return Stroke{x1, y1, x2, y2, std::nullopt, width};
}

// Every arm double (or none): the outline of the centre square and the channels.
void all_double(const Arms& a, std::vector<Stroke>& out) {
  if (twin(a.up)) {
    out.push_back(line(kCx - kDx, 0, kCx - kDx, kCy - kDy));
    out.push_back(line(kCx + kDx, 0, kCx + kDx, kCy - kDy));
  } else {
    out.push_back(line(kCx - kDx, kCy - kDy, kCx + kDx, kCy - kDy));
  }
  if (twin(a.down)) {
    out.push_back(line(kCx - kDx, kH, kCx - kDx, kCy + kDy));
    out.push_back(line(kCx + kDx, kH, kCx + kDx, kCy + kDy));
  } else {
    out.push_back(line(kCx - kDx, kCy + kDy, kCx + kDx, kCy + kDy));
  }
  if (twin(a.left)) {
    out.push_back(line(0, kCy - kDy, kCx - kDx, kCy - kDy));
    out.push_back(line(0, kCy + kDy, kCx - kDx, kCy + kDy));
  } else {
    out.push_back(line(kCx - kDx, kCy - kDy, kCx - kDx, kCy + kDy));
  }
  if (twin(a.right)) {
    out.push_back(line(kW, kCy - kDy, kCx + kDx, kCy - kDy));
    out.push_back(line(kW, kCy + kDy, kCx + kDx, kCy + kDy));
  } else {
    out.push_back(line(kCx + kDx, kCy - kDy, kCx + kDx, kCy + kDy));
  }
}

// Where a single arm meets double ones across it: at the nearer wall when a
// double line crosses it, at the farther wall when one double arm turns off it.
double single_end(Arm across1, Arm across2, double centre, double offset, double sign) {
  if (twin(across1) && twin(across2)) return centre + sign * offset;
  if (twin(across1) || twin(across2)) return centre - sign * offset;
  return centre;
}

// Single and double arms together (or single alone).
void mixed(const Arms& a, std::vector<Stroke>& out) {
  if (single(a.up))
    out.push_back(line(kCx, 0, kCx, single_end(a.left, a.right, kCy, kDy, -1), stroke_width(a.up)));
  if (single(a.down))
    out.push_back(line(kCx, kH, kCx, single_end(a.left, a.right, kCy, kDy, 1), stroke_width(a.down)));
  if (single(a.left))
    out.push_back(line(0, kCy, single_end(a.up, a.down, kCx, kDx, -1), kCy, stroke_width(a.left)));
  if (single(a.right))
    out.push_back(line(kW, kCy, single_end(a.up, a.down, kCx, kDx, 1), kCy, stroke_width(a.right)));
  for (const double side : {-1.0, 1.0}) {
    if (twin(a.up)) out.push_back(line(kCx + side * kDx, 0, kCx + side * kDx, kCy));
    if (twin(a.down)) out.push_back(line(kCx + side * kDx, kH, kCx + side * kDx, kCy));
    if (twin(a.left)) out.push_back(line(0, kCy + side * kDy, kCx, kCy + side * kDy));
    if (twin(a.right)) out.push_back(line(kW, kCy + side * kDy, kCx, kCy + side * kDy));
  }
}

// The middle of the side an arm reaches.
std::pair<double, double> side_point(int side) {
  constexpr std::array<std::pair<double, double>, 4> kSides = {{{kCx, 0}, {kW, kCy}, {kCx, kH}, {0, kCy}}};
  return kSides[static_cast<std::size_t>(side)];
}

}  // namespace

std::optional<Block> block_shape(char32_t ch) {
  if (ch == U'░' || ch == U'▒' || ch == U'▓')
    return Block{{Box{0, 0, kW, kH}}, ch == U'░' ? 0.25 : ch == U'▒' ? 0.5 : 0.75};
  for (const Eighths& e : kBlocks) {
    if (e.ch != ch) continue;
    Block block;
    for (int i = 0; i < e.count; ++i) {
      const auto& p = e.parts[static_cast<std::size_t>(i)];
      block.boxes.push_back(
          Box{p[0] * kW / 8, p[2] * kH / 8, (p[1] - p[0]) * kW / 8, (p[3] - p[2]) * kH / 8});
    }
    return block;
  }
  return std::nullopt;
}

std::vector<Stroke> box_strokes(char32_t ch) {
  std::vector<Stroke> out;
  if (ch == U'╱' || ch == U'╳') out.push_back(Stroke{kW, 0, 0, kH, std::nullopt, 2});
  if (ch == U'╲' || ch == U'╳') out.push_back(Stroke{0, 0, kW, kH, std::nullopt, 2});
  if (!out.empty()) return out;
  const auto arms = filters::box_arms(ch);
  if (!arms) return out;
  if (arms->arc) {
    const std::array<Arm, 4> sides = {arms->up, arms->right, arms->down, arms->left};
    std::vector<int> reached;
    for (int s = 0; s < 4; ++s)
      if (sides[static_cast<std::size_t>(s)] != Arm::none) reached.push_back(s);
    const auto [x1, y1] = side_point(reached[0]);
    const auto [x2, y2] = side_point(reached[1]);
    out.push_back(Stroke{x1, y1, x2, y2, std::pair{kCx, kCy}, 2});
    return out;
  }
  const bool any_single = single(arms->up) || single(arms->right) || single(arms->down) || single(arms->left);
  if (any_single)
    mixed(*arms, out);
  else
    all_double(*arms, out);
  return out;
}

}  // namespace render::forms
