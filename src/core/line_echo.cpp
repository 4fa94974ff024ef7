// The line input's echo: where each character of the line stands on the
// screen, and the scrolling of the text window as the line grows.
#include "core/line_echo.hpp"

#include <algorithm>

#include "core/text_screen.hpp"

namespace core {

LineEcho::LineEcho(TextScreen& screen) : screen_(screen) {
  if (screen_.raw_cursor_column() > kColumns) screen_.end_line();
  origin_column_ = screen_.raw_cursor_column();
  below_window_ = screen_.raw_cursor_row() > screen_.window_bottom();
  base_ = below_window_ ? screen_.window_bottom() : screen_.raw_cursor_row();
}

int LineEcho::row_of(int segment) const {
  if (below_window_ && segment == 0) return kRows;
  return base_ + segment;
}

// The cell of a line index (or of the cursor at the line's end); the window
// scrolls as often as that row lies below it.
LineEcho::Place LineEcho::reach(std::size_t index) {
  const int cell = origin_column_ - 1 + static_cast<int>(index);
  const int segment = cell / kColumns;
  const int bottom = screen_.window_bottom();
  while (row_of(segment) > bottom && !(below_window_ && segment == 0)) {
    screen_.move_cursor(bottom, 1);
    screen_.end_line();
    --base_;
  }
  const int row = row_of(segment);
  return {row, cell % kColumns + 1, row == kRows || row >= screen_.window_top()};
}

void LineEcho::draw(std::string_view line, std::size_t old_length) {
  const std::size_t end = std::max(line.size(), old_length);
  for (std::size_t i = 0; i < end; ++i) {
    const Place place = reach(i);
    if (!place.visible) continue;
    screen_.move_cursor(place.row, place.column);
    const char c = i < line.size() ? line[i] : ' ';
    screen_.print_text(std::string_view(&c, 1));
  }
}

void LineEcho::place_cursor(std::size_t position) {
  const Place place = reach(position);
  // A position whose row has scrolled away is shown at the window's top.
  screen_.move_cursor(place.visible ? place.row : screen_.window_top(), place.column);
}

}  // namespace core
