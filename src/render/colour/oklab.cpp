// OKLab from and to sRGB: the sRGB transfer curve, then the two matrices of
// the space with a cube root between them.
#include "render/colour/oklab.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace render::colour {
namespace {

double to_linear(std::uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The linear value of each channel value, worked out the first time it is
// needed: a run meets only the few values of its own colours and palette.
double linear(std::uint8_t v) {
  static std::array<double, 256> known = [] {
    std::array<double, 256> t{};
    t.fill(-1);
    return t;
  }();
  double& value = known[v];
  if (value < 0) value = to_linear(v);
  return value;
}

std::uint8_t to_channel(double linear) {
  const double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
}

}  // namespace

Lab to_oklab(Rgb rgb) {
  const double r = linear(rgb.r), g = linear(rgb.g), b = linear(rgb.b);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return Lab{0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
             1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
             0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Rgb to_rgb(const Lab& lab) {
  const auto cube = [](double v) { return v * v * v; };
  const double l = cube(lab.l + 0.3963377774 * lab.a + 0.2158037573 * lab.b);
  const double m = cube(lab.l - 0.1055613458 * lab.a - 0.0638541728 * lab.b);
  const double s = cube(lab.l - 0.0894841775 * lab.a - 1.2914855480 * lab.b);
  return Rgb{to_channel(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
             to_channel(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
             to_channel(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)};
}

Lab from_oklch(double lightness, double chroma, double hue_degrees) {
  const double h = hue_degrees * std::numbers::pi / 180;
  return Lab{lightness, chroma * std::cos(h), chroma * std::sin(h)};
}

Lab mix(const Lab& from, const Lab& to, double t) {
  return Lab{from.l + (to.l - from.l) * t, from.a + (to.a - from.a) * t, from.b + (to.b - from.b) * t};
}

}  // namespace render::colour
