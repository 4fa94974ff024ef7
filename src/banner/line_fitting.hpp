// One banner line being built: letters added one after another, each moved
// as close to the line as its layout mode allows (none, fitting until they
// touch, smushing one column further), in either direction.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "banner/canvas.hpp"
#include "banner/layout_mode.hpp"
#include "fonts/fig_font.hpp"

namespace banner {

struct Fitting {
  LayoutMode mode;
  bool right_to_left = false;
  // Letters whose ink must never touch (bitmap fonts): fitting and smushing
  // stop at one blank column between the ink so far and the next letter's
  // (hardblanks are no ink here).
  bool letters_apart = false;
  // A word space drawn in hardblanks keeps its full width: nothing smushes
  // into it, so letters fit up to it and no further.
  bool whole_spaces = false;
  // Blank columns put between each letter and the one before it, after the
  // layout mode has placed it.
  int letter_spacing = 0;
};

class FittedLine {
 public:
  FittedLine(int height, const Fitting& fitting);
  // Not copied: edges_ points into known_ (a move keeps it valid).
  FittedLine(const FittedLine&) = delete;
  FittedLine& operator=(const FittedLine&) = delete;
  FittedLine(FittedLine&&) = default;
  FittedLine& operator=(FittedLine&&) = default;

  // Columns by which the picture would overlap the line's end; negative
  // where blank columns must come between, at most the picture's width.
  int overlap(const fonts::FigGlyph& glyph, bool is_space);
  // The line's width once the picture is added with that overlap.
  int width_with(const fonts::FigGlyph& glyph, int overlap) const;
  void add(const fonts::FigGlyph& glyph, bool is_space, std::int32_t letter, int overlap);

  int width() const { return width_; }
  bool empty() const { return letters_ == 0; }
  void clear();
  // The banner as shown, handed into `canvas` (whose rows' room the line
  // takes for its next letters), and the line cleared: left to right,
  // hardblanks as blanks, every row as wide as the line.
  void take(Canvas& canvas);

 private:
  struct RowEdges {
    int lead = 0, trail = 0;  // blanks before and after the ink (hardblanks are ink), in setting order
    bool ink = false;
    int mark_lead = 0;   // blanks and hardblanks before the first visible sub-character
    bool marks = false;  // a visible sub-character other than a hardblank
  };
  void measure(const fonts::FigGlyph& glyph);
  // The overlap the layout mode alone gives the picture measured last.
  int layout_overlap(const fonts::FigGlyph& glyph, bool is_space) const;
  char32_t glyph_at(const fonts::FigGlyph& glyph, int row, int column) const;
  Cell* row(int r) { return rows_[static_cast<std::size_t>(r)].data(); }
  const Cell* row(int r) const { return rows_[static_cast<std::size_t>(r)].data(); }
  void make_room(int width);

  int height_;
  Fitting fitting_;
  // The rows' cells in setting order (for right-to-left text, column 0 is the
  // rightmost), each row at least as long as the line (make_room).
  std::vector<CanvasRow> rows_;
  std::vector<int> trailing_;  // blanks at the open end of each row; the width for a blank row
  std::vector<int> unmarked_;  // likewise blanks and hardblanks, for letters_apart
  int width_ = 0;
  int letters_ = 0;
  int last_width_ = 0;  // of the letter added last
  bool ends_in_space_ = false;
  // The picture measured last (by overlap, for the add that follows it), and its edges.
  const fonts::FigGlyph* measured_ = nullptr;
  int glyph_width_ = 0;
  const RowEdges* edges_ = nullptr;  // in known_
  std::unordered_map<const fonts::FigGlyph*, std::vector<RowEdges>> known_;
  int known_rows_ = 0;  // in known_, each entry one row more than it holds
  // The measures last found in known_, by a few bits of the picture's
  // address: a text's letters are found again without hashing.
  struct Recent {
    const fonts::FigGlyph* glyph = nullptr;
    const std::vector<RowEdges>* edges = nullptr;
  };
  std::array<Recent, 64> recent_{};
};

// The widest row of a picture: its width, as shorter rows are blank to it.
int glyph_width(const fonts::FigGlyph& glyph);

}  // namespace banner
