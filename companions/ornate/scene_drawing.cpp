// Scene frames: where each line of a scene stands and in which colour at a
// given moment. Pictures are cut at the screen's edges, never wrapped.
#include "scene_drawing.hpp"

#include <algorithm>
#include <cmath>

namespace ornate {
namespace {

// Prints the part of `text` that falls on columns 1..80 when it starts at `column`.
void print_clipped(core::TextScreen& screen, int row, int column, std::string_view text) {
  // draw_scene keeps counting rows past the bottom, so the surplus rows of a tall scene are
  // dropped here.
  if (row < 1 || row > core::kRows) return;
  if (column < 1) {
    // At column -4 five characters lie off the left edge, and the sixth is printed at column 1.
    const auto skip = static_cast<std::size_t>(1 - column);
    if (skip >= text.size()) return;
    text.remove_prefix(skip);
    column = 1;
  }
  if (column > core::kColumns || text.empty()) return;
  text = text.substr(0, static_cast<std::size_t>(core::kColumns + 1 - column));
  screen.print_at(row, column, text);
}

int line_colour(const Scene& scene, std::size_t line, double elapsed) {
  const std::size_t count = scene.colours.size();
  std::size_t turn = 0;
  if (scene.effect == Effect::cycle) turn = static_cast<std::size_t>(std::max(0.0, elapsed) / kCycleStep);
  return scene.colours[(line + turn) % count];
}

}  // namespace

Picture banner_picture(const fonts::GlyphTable& table, int slot, std::string_view text) {
  Picture picture;
  picture.rows.resize(6);
  for (int row = 1; row <= 6; ++row) {
    std::string& out = picture.rows[row - 1];
    // The cast keeps CP437 codes above 127 from turning into negative table indexes.
    for (const char c : text) out += table.entry(slot, static_cast<unsigned char>(c), row);
    picture.width = std::max(picture.width, static_cast<int>(out.size()));
  }
  return picture;
}

Picture plain_picture(std::string_view text) {
  return Picture{{std::string(text)}, static_cast<int>(text.size())};
}

// With widest 100, width 60 and progress 0.5, 90 of the 180 columns are travelled: 81 - 90 + 20
// puts the edge at column 11. At progress 1 the widest line ends at column 0, just out of sight.
int scroll_column(int widest, int width, double progress) {
  progress = std::clamp(progress, 0.0, 1.0);
  const int travelled = static_cast<int>(std::lround((widest + core::kColumns) * progress));
  return core::kColumns + 1 - travelled + (widest - width) / 2;
}

void draw_scene(core::TextScreen& screen, const Scene& scene, const std::vector<Picture>& pictures,
                double elapsed) {
  screen.reset_text_window();
  screen.set_colour(scene.colours.front(), scene.background);
  screen.clear_screen();
  // A scene without lines still shows its cleared background.
  if (pictures.empty()) return;

  int height = static_cast<int>(pictures.size()) - 1;  // a blank row between two lines
  int widest = 0;
  for (const Picture& p : pictures) {
    height += static_cast<int>(p.rows.size());
    widest = std::max(widest, p.width);
  }
  // Two banners need 6 + 1 + 6 = 13 rows, so on 25 rows they start at row 7; a stack too tall
  // starts at row 1.
  int row = std::max(1, (core::kRows - height) / 2 + 1);
  const double progress = elapsed / scene.seconds;

  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    const int column = scene.effect == Effect::scroll ? scroll_column(widest, p.width, progress)
                       : p.width < core::kColumns     ? (core::kColumns - p.width) / 2 + 1
                                                      : 1;
    screen.set_colour(line_colour(scene, i, elapsed), scene.background);
    for (const std::string& text : p.rows) print_clipped(screen, row++, column, text);
    // Leaves the blank row that `height` counted.
    ++row;
  }
}

}  // namespace ornate
