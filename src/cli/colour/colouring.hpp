// Colouring: a colour for each cell of a banner, as a function of its column,
// its row or the letter that drew it. The result keeps the colours in a small
// table so that the writers turn each into an escape sequence or a style once.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "banner/canvas.hpp"
#include "cli/colour/rgb.hpp"

namespace cli::colour {

enum class InkColouring { none, plain, gradient, rainbow, letters };

// What the colour options ask for.
struct Scheme {
  InkColouring ink = InkColouring::none;
  std::vector<Colour> colours;  // plain: one; gradient: its stops; letters: the list
  bool vertical = false;        // a gradient from the first row to the last
  std::optional<Colour> background;
  bool any() const { return ink != InkColouring::none || background; }
};

// --program-colours: white on blue, as the working screen draws a banner.
Scheme program_colours();
// --metal: a vertical gradient through dark grey, light grey, white and back.
Scheme metal();

inline constexpr std::int32_t kNoColour = -1;

struct PaintedCell {
  char32_t ch = U' ';
  std::int32_t fg = kNoColour;  // index in Painted::colours; only ink cells have one
  std::int32_t bg = kNoColour;
};

// A coloured banner: trailing blanks removed from each row, except that a
// background pads every row to the box of the widest one.
struct Painted {
  std::vector<std::vector<PaintedCell>> rows;
  std::vector<Colour> colours;
};

Painted paint(const banner::Canvas& canvas, const Scheme& scheme);

// The gradient's colour a fraction t (0-1) of the way through its stops;
// each stop exactly at its own place.
Colour gradient_colour(const std::vector<Colour>& stops, double t);

// The rainbow's colour at column x and row y of a banner.
Colour rainbow_colour(int x, int y);

}  // namespace cli::colour
