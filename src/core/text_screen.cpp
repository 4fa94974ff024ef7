// The PC text-mode printing rules: fit rule, pending wrap at column 81, the
// text window that alone scrolls, row 25 reachable outside it.
#include "core/text_screen.hpp"

#include <algorithm>

#include "core/cp437.hpp"
#include "core/failure.hpp"

namespace core {

TextScreen::TextScreen() {
  for (auto& row : cells_) row.fill(Cell{});
}

void TextScreen::fail(int code) {
  if (on_failure) on_failure(code);
}

Cell TextScreen::blank() const {
  return Cell{' ', static_cast<std::uint8_t>(fg_ % 16), static_cast<std::uint8_t>(bg_ % 8), fg_ >= 16};
}

bool TextScreen::move_cursor(std::optional<int> row, std::optional<int> column) {
  const int r = row.value_or(row_);
  const int c = column.value_or(column_ > kColumns ? kColumns : column_);
  const bool row_ok = r == 25 || (r >= top_ && r <= bottom_);
  if (r < 1 || !row_ok || c < 1 || c > kColumns) {
    fail(kIllegalFunctionCall);
    return false;
  }
  row_ = r;
  column_ = c;
  return true;
}

bool TextScreen::set_colour(std::optional<int> fg, std::optional<int> bg, std::optional<int> border) {
  if ((!fg && !bg && !border) || (fg && (*fg < 0 || *fg > 31)) || (bg && (*bg < 0 || *bg > 15)) ||
      (border && (*border < 0 || *border > 15))) {
    fail(kIllegalFunctionCall);
    return false;
  }
  if (fg) fg_ = *fg;
  if (bg) bg_ = *bg;
  if (border) border_ = *border;
  return true;
}

// Rows of the window move up by one; its bottom row becomes blank in the current colour.
void TextScreen::scroll_window() {
  for (int r = top_; r < bottom_; ++r) cells_[r - 1] = cells_[r];
  cells_[bottom_ - 1].fill(blank());
  ++generation_;
}

void TextScreen::end_line() {
  column_ = 1;
  // Row 25 below the window counts as the window's bottom row.
  if (row_ == 25 && bottom_ < 25) row_ = bottom_;
  if (row_ == bottom_) {
    scroll_window();
  } else {
    ++row_;
  }
}

void TextScreen::write_cell(std::uint8_t code) {
  if (column_ > kColumns) end_line();  // the pending wrap
  Cell& cell = cells_[row_ - 1][column_ - 1];
  cell = blank();
  cell.code = code;
  ++column_;
  ++generation_;
}

void TextScreen::print_text(std::string_view text) {
  // Fit rule: a text longer than the rest of the row starts on the next one.
  if (static_cast<int>(text.size()) > kColumns + 1 - column_ && column_ != 1) end_line();
  for (const char c : text) write_cell(static_cast<std::uint8_t>(c));
}

void TextScreen::print_line(std::string_view text) {
  print_text(text);
  end_line();
}

// Print zones start every 14 columns; too little room left ends the line.
void TextScreen::print_zoned(std::string_view text) {
  print_text(text);
  const int pad = 14 - ((column_ - 1) % 14);
  if (kColumns + 1 - column_ < pad + 14) {
    end_line();
  } else {
    for (int i = 0; i < pad; ++i) write_cell(' ');
  }
}

void TextScreen::tab_to_column(int n) {
  const int target = ((std::max(n, 1) - 1) % kColumns) + 1;
  if (column_ <= target) {
    for (int i = column_; i < target; ++i) write_cell(' ');
  } else {
    end_line();
    for (int i = 1; i < target; ++i) write_cell(' ');
  }
}

bool TextScreen::print_at(int row, int column, std::string_view text) {
  if (!move_cursor(row, column)) return false;
  print_text(text);
  return true;
}

bool TextScreen::set_text_window(int top, int bottom) {
  if (top < 1 || top > bottom || bottom > kRows) {
    fail(kIllegalFunctionCall);
    return false;
  }
  top_ = top;
  bottom_ = bottom;
  row_ = top;
  column_ = 1;
  return true;
}

void TextScreen::reset_text_window() {
  top_ = 1;
  bottom_ = kRows;
  row_ = 1;
  column_ = 1;
}

// Clears the window's rows and row 25, wherever the window is.
void TextScreen::clear_screen() {
  for (int r = top_; r <= bottom_; ++r) cells_[r - 1].fill(blank());
  cells_[kRows - 1].fill(blank());
  row_ = top_;
  column_ = 1;
  ++generation_;
}

int TextScreen::cursor_row() const {
  if (column_ <= kColumns) return row_;
  // The next character would scroll the window from its bottom row (or row 25).
  if (row_ == bottom_ || row_ == 25) return bottom_;
  return row_ + 1;
}

int TextScreen::cursor_column() const {
  return column_ > kColumns ? 1 : column_;
}

std::string TextScreen::row_text(int row) const {
  std::string out;
  for (const Cell& c : cells_[row - 1]) out += static_cast<char>(c.code);
  return out;
}

std::string TextScreen::row_utf8(int row) const {
  return cp437_to_utf8(row_text(row));
}

}  // namespace core
