// The picture, palette and spacing options: each checks its value and
// says what is wrong with it.
#include "cli/picture_takes.hpp"

#include <charconv>

#include "render/colour/palettes.hpp"
#include "render/colour/rgb.hpp"

namespace cli {
namespace {

using core::failed;
using core::Result;
namespace colour = render::colour;

// Values arrive as text in an Arg, are checked here, and reach Options only once they are good;
// otherwise the option's taker returns a failure that quotes the value and names what is allowed.
// Numbers pass through whole_number(), which wants the whole text to be one int: "12a", "+5", "
// 5", an empty text and an overflowing number give nullopt. A minus sign is accepted, so callers
// check the range themselves. Takers that set a mode or print the palettes check no value.
std::optional<int> whole_number(std::string_view text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

Result count(const Arg& a, int& out, const char* what) {
  const auto n = whole_number(*a.value);
  // Both ends are allowed: 0 and 1000 pass, -1 and 1001 fail and leave `out` as it was.
  if (!n || *n < 0 || *n > kMostSpacing)
    return failed("invalid count '" + *a.value + "' for " + a.shown + " (" + what + ", 0 to " +
                  std::to_string(kMostSpacing) + ")");
  out = *n;
  return {};
}

}  // namespace

// Only records the name; render_road() starts the painter with it and sends the picture there
// instead of to standard output.
Result take_png(Options& o, Arg& a) {
  if (a.value->empty()) return failed(a.shown + " needs a file name");
  o.png = *a.value;
  o.look.svg = true;  // the painter draws the SVG picture
  return {};
}

Result take_cell(Options& o, Arg& a) {
  const std::string& v = *a.value;
  const std::size_t x = v.find_first_of("xX");
  // "10x20" splits at index 2 into 10 and 20. Without an x both sides are nullopt, and "10x20x5"
  // fails because "20x5" is no whole number.
  const auto w = x == std::string::npos ? std::nullopt : whole_number(std::string_view(v).substr(0, x));
  const auto h = x == std::string::npos ? std::nullopt : whole_number(std::string_view(v).substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > kMostCellSide || *h > kMostCellSide)
    return failed("invalid cell '" + v + "' for " + a.shown + " (WIDTHxHEIGHT in pixels, each 1 to " +
                  std::to_string(kMostCellSide) + ", e.g. 10x20)");
  // Stored only after both sides pass, so a bad height never leaves a new width behind.
  o.look.picture.cell_width = *w;
  o.look.picture.cell_height = *h;
  return {};
}

Result take_page_bg(Options& o, Arg& a) {
  // Tested before parse_colour(), as it picks a page kind and not a colour; page_colour keeps its
  // old value.
  if (*a.value == "auto") {
    o.look.picture.page = render::forms::PageKind::automatic;
    return {};
  }
  const auto c = colour::parse_colour(*a.value);
  if (!c)
    return failed("invalid page colour '" + *a.value + "' for " + a.shown +
                  " (auto, a name, #rrggbb or 0-255; see --help)");
  o.look.picture.page = render::forms::PageKind::colour;
  o.look.picture.page_colour = *c;
  return {};
}

Result take_gradient_direction(Options& o, Arg& a) {
  using colour::GradientDirection;
  static constexpr std::pair<std::string_view, GradientDirection> kWays[] = {
      {"horizontal", GradientDirection::horizontal},
      {"vertical", GradientDirection::vertical},
      {"diagonal", GradientDirection::diagonal},
      {"per-line", GradientDirection::per_line}};
  for (const auto& [name, way] : kWays)
    if (*a.value == name) {
      o.look.scheme.direction = way;
      return {};
    }
  return failed("invalid direction '" + *a.value + "' for " + a.shown +
                " (horizontal, vertical, diagonal or per-line)");
}

Result take_palettes(Options& o, Arg&) {
  // A version request already taken wins over the palettes, whereas take_preview() replaces
  // whatever mode was set.
  if (o.mode != Mode::version) o.mode = Mode::palettes;
  return {};
}

Result take_letter_spacing(Options& o, Arg& a) {
  return count(a, o.letter_spacing, "blank columns between letters");
}

Result take_line_gap(Options& o, Arg& a) {
  return count(a, o.look.line_gap, "blank rows between banners");
}

Result take_preview(Options& o, Arg&) {
  o.mode = Mode::preview;
  return {};
}

std::string palettes_help() {
  std::string text = "Palettes for --gradient NAME (their stops, first to last, mixed in OKLab):\n";
  for (const colour::Palette& p : colour::palettes()) {
    std::string name(p.name);
    // Pads short names to 10 columns so that the stops line up; the max keeps resize() from
    // cutting a longer name.
    name.resize(std::max<std::size_t>(name.size(), 10), ' ');
    text += "  " + name + std::string(p.stops) + "\n";
  }
  return text;
}

}  // namespace cli
