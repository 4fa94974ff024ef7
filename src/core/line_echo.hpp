// Shows the line being typed from where its prompt ended, by the printing
// rules of the text screen: it wraps at column 80 and scrolls the text window
// when a character or the cursor needs the row below its bottom.
#pragma once

#include <cstddef>
#include <string_view>

namespace core {

class TextScreen;

class LineEcho {
 public:
  // The line starts at the cursor; a pending wrap is taken first.
  explicit LineEcho(TextScreen& screen);

  // Shows the line; cells of a longer former line are blanked.
  void draw(std::string_view line, std::size_t old_length);
  // Puts the screen's cursor on the cell of an editing position.
  void place_cursor(std::size_t position);

 private:
  struct Place {
    int row;
    int column;
    bool visible;  // false once its row has scrolled out of the window
  };
  Place reach(std::size_t index);
  int row_of(int segment) const;

  TextScreen& screen_;
  int origin_column_;
  // A line begun on row 25 below the text window goes on in the window's
  // bottom row, which scrolls under it.
  bool below_window_;
  int base_;  // the row of segment 0 (or of the window row before segment 1)
};

}  // namespace core
