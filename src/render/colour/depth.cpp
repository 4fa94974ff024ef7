// The depth from the environment and the mapping of a colour to a palette:
// the nearest entry in OKLab, searched once per distinct colour.
#include "render/colour/depth.hpp"

#include <array>
#include <limits>

#include "render/colour/oklab.hpp"

namespace render::colour {
namespace {

// Scans every candidate and keeps the closest so far. Squared distance is enough, because leaving
// out the square root does not change which candidate is nearest. The array holds no palette
// numbers, so an index i stands for first_number + i, and the caller must pass the number its
// array starts at.
template <std::size_t N>
int nearest(Rgb rgb, const std::array<Lab, N>& candidates, int first_number) {
  const Lab lab = to_oklab(rgb);
  double best = std::numeric_limits<double>::infinity();
  int found = first_number;
  for (std::size_t i = 0; i < N; ++i) {
    const double d = distance_squared(lab, candidates[i]);
    // Strictly less, so of two equally near entries the lower number wins.
    if (d < best) {
      best = d;
      found = first_number + static_cast<int>(i);
    }
  }
  return found;
}

template <std::size_t N>
std::array<Lab, N> palette_from(int first_number) {
  std::array<Lab, N> labs{};
  for (std::size_t i = 0; i < N; ++i) labs[i] = to_oklab(xterm_rgb(first_number + static_cast<int>(i)));
  return labs;
}

}  // namespace

Depth depth_of(std::string_view colorterm, std::string_view term) {
  if (colorterm == "truecolor" || colorterm == "24bit") return Depth::truecolour;
  if (term.ends_with("256color")) return Depth::palette256;
  return Depth::sixteen;
}

std::optional<Depth> parse_depth(std::string_view text) {
  if (text == "16") return Depth::sixteen;
  if (text == "256") return Depth::palette256;
  if (text == "24") return Depth::truecolour;
  return std::nullopt;
}

int nearest_of_16(Rgb rgb) {
  // Static, so the palette goes through the OKLab conversion on the first call only and later
  // calls just search.
  static const auto labs = palette_from<16>(0);
  return nearest(rgb, labs, 0);
}

int nearest_of_256(Rgb rgb) {
  // 240 entries from 16 on cover 16 to 255, and the 16 here must match the one passed to nearest
  // below.
  static const auto labs = palette_from<240>(16);
  return nearest(rgb, labs, 16);
}

Shown shown_at(const Colour& colour, Depth depth) {
  switch (depth) {
    case Depth::truecolour:
      return Shown{depth, 0, colour.rgb};
    case Depth::palette256:
      // A colour given by number keeps that number, even one below 16; only the others are
      // searched for.
      return Shown{depth, colour.palette ? *colour.palette : nearest_of_256(colour.rgb), colour.rgb};
    case Depth::sixteen:
      break;
  }
  // Numbers 0-15 exist at this depth and pass through. A higher one, such as 208, is matched by
  // its RGB value like any other colour.
  return Shown{depth, colour.palette && *colour.palette < 16 ? *colour.palette : nearest_of_16(colour.rgb),
               colour.rgb};
}

std::string sgr_parameters(const Shown& shown, bool background) {
  const std::string base = background ? "48" : "38";
  switch (shown.depth) {
    case Depth::truecolour:
      return base + ";2;" + std::to_string(shown.rgb.r) + ";" + std::to_string(shown.rgb.g) + ";" +
             std::to_string(shown.rgb.b);
    case Depth::palette256:
      return base + ";5;" + std::to_string(shown.number);
    case Depth::sixteen:
      break;
  }
  // The bright half sits 60 above the normal one: number 12 as a background gives 40 + 60 + 12 % 8
  // = 104, and number 3 as ink gives 33.
  const int first = (background ? 40 : 30) + (shown.number >= 8 ? 60 : 0);
  return std::to_string(first + shown.number % 8);
}

std::string sgr_parameters(const Colour& colour, Depth depth, bool background) {
  return sgr_parameters(shown_at(colour, depth), background);
}

}  // namespace render::colour
