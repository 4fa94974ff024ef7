// A screen of any size in Unicode cells, each with a palette colour, and the
// terminal that shows one: for faces that fill the whole terminal, whatever
// its size, instead of the program's 80x25 text screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/key.hpp"

namespace core {

struct GridCell {
  char32_t ch = U' ';
  int fg = -1;  // an xterm palette number (0-255), or -1 for the terminal's own
  int bg = -1;
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

class CellGrid {
 public:
  CellGrid(int columns, int rows)
      : columns_(columns),
        rows_(rows),
        cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // Row and column from 0; a place outside the grid reads as a blank.
  const GridCell& at(int row, int column) const;
  // Writes `cell` at a place; nothing outside the grid.
  void put(int row, int column, const GridCell& cell);
  // Writes UTF-8 text from a place in one look, cut at the right edge; the
  // columns written.
  int text(int row, int column, std::string_view utf8, const GridCell& look = {});
  // One row as UTF-8, trailing blanks kept.
  std::string row_utf8(int row) const;

 private:
  int columns_;
  int rows_;
  std::vector<GridCell> cells_;
};

// A terminal that shows a CellGrid of its own size.
class GridTerminal {
 public:
  virtual ~GridTerminal() = default;
  // The size now: the next grid to show should have it.
  virtual int columns() const = 0;
  virtual int rows() const = 0;
  // Makes the display show the grid, the cursor at a place or hidden.
  virtual void present(const CellGrid& grid, std::optional<std::pair<int, int>> cursor) = 0;
  // Waits at most timeout_seconds (negative: without limit) for a key press
  // or a paste; nullopt when the time ran out or the size changed.
  virtual std::optional<Key> next_key(double timeout_seconds) = 0;
  virtual void beep() = 0;
};

}  // namespace core
