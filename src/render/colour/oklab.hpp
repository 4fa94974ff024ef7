// The OKLab colour space, in which gradients are mixed and the nearest
// palette colour is found, and its polar form OKLCh, in which the rainbow turns.
#pragma once

#include "render/colour/rgb.hpp"

namespace render::colour {

struct Lab {
  double l = 0, a = 0, b = 0;
};

Lab to_oklab(Rgb rgb);
// Back to 8-bit sRGB, each channel clipped to the gamut and rounded.
Rgb to_rgb(const Lab& lab);

// Lightness 0-1, chroma, hue in degrees.
Lab from_oklch(double lightness, double chroma, double hue_degrees);

// The point a fraction t of the way from `from` to `to`.
Lab mix(const Lab& from, const Lab& to, double t);

// Inline: the nearest of a palette is a search of hundreds of these.
inline double distance_squared(const Lab& x, const Lab& y) {
  const double dl = x.l - y.l, da = x.a - y.a, db = x.b - y.b;
  return dl * dl + da * da + db * db;
}

}  // namespace render::colour
