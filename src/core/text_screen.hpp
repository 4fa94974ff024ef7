// The 80x25 colour character screen as the program sees it: cells, cursor,
// text window and the PC text-mode printing rules. No terminal I/O here;
// a Terminal shows this model.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t fg = 7;  // shown foreground 0..15
  std::uint8_t bg = 0;  // shown background 0..7
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

enum class CursorShape { overwrite, insert };

class TextScreen {
 public:
  TextScreen();

  // Called with the failure code when an operation is given bad arguments;
  // the operation then changes nothing.
  std::function<void(int)> on_failure;

  // Cursor to row, column; an omitted one keeps its value. The row must lie
  // in the text window or be 25, the column 1..80.
  bool move_cursor(std::optional<int> row, std::optional<int> column = std::nullopt);
  void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
  void set_cursor_shape(CursorShape shape) { cursor_shape_ = shape; }
  // Foreground 0..31 (16 and up blink), background 0..15 (shown mod 8), border 0..15.
  bool set_colour(std::optional<int> fg, std::optional<int> bg = std::nullopt,
                  std::optional<int> border = std::nullopt);

  void print_text(std::string_view text);
  void print_line(std::string_view text = {});
  void print_zoned(std::string_view text);
  void tab_to_column(int n);
  // Convenience used by every screen: move the cursor, then print_text.
  bool print_at(int row, int column, std::string_view text);

  bool set_text_window(int top, int bottom);
  void reset_text_window();
  void clear_screen();

  int cursor_row() const;
  int cursor_column() const;

  // Ending the line: column 1, next row or scroll the window.
  void end_line();

  // Read side, for the terminal and for tests.
  const Cell& cell(int row, int column) const { return cells_[row - 1][column - 1]; }
  std::string row_text(int row) const;  // the 80 CP437 codes of a row
  std::string row_utf8(int row) const;  // the same row as it shows, in UTF-8
  int raw_cursor_row() const { return row_; }
  int raw_cursor_column() const { return column_; }  // 81 while a wrap is pending
  bool cursor_visible() const { return cursor_visible_; }
  CursorShape cursor_shape() const { return cursor_shape_; }
  int window_top() const { return top_; }
  int window_bottom() const { return bottom_; }
  int foreground() const { return fg_; }
  int background() const { return bg_; }
  int border() const { return border_; }
  // Grows by one at every change of cells, so a terminal can skip unchanged frames.
  std::uint64_t generation() const { return generation_; }

 private:
  void fail(int code);
  void write_cell(std::uint8_t code);
  void scroll_window();
  Cell blank() const;

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  int top_ = 1;
  int bottom_ = 24;
  int fg_ = 7;
  int bg_ = 0;
  int border_ = 0;
  bool cursor_visible_ = false;
  CursorShape cursor_shape_ = CursorShape::overwrite;
  std::uint64_t generation_ = 0;
};

}  // namespace core
