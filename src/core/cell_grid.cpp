// The grid's cells and its text writing.
#include "core/cell_grid.hpp"

#include "core/cp437.hpp"

namespace core {

const GridCell& CellGrid::at(int row, int column) const {
  // Static, because the caller gets a reference that must outlive the call.
  static const GridCell blank{};
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return blank;
  // Cells lie row after row: with 80 columns, row 2, column 5 is cell 2 * 80 + 5 = 165.
  return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                static_cast<std::size_t>(column)];
}

void CellGrid::put(int row, int column, const GridCell& cell) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
  cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
         static_cast<std::size_t>(column)] = cell;
}

int CellGrid::text(int row, int column, std::string_view utf8, const GridCell& look) {
  int written = 0;
  // next_utf8 moves pos on; each character takes one column. From column 78 of 80, a five-letter
  // text stops after 2 and returns 2.
  for (std::size_t pos = 0; pos < utf8.size() && column + written < columns_;) {
    GridCell cell = look;
    cell.ch = next_utf8(utf8, pos);
    put(row, column + written, cell);
    ++written;
  }
  return written;
}

// A row outside the grid gives a full width of spaces, through at().
std::string CellGrid::row_utf8(int row) const {
  std::string out;
  for (int c = 0; c < columns_; ++c) append_utf8(out, at(row, c).ch);
  return out;
}

}  // namespace core
