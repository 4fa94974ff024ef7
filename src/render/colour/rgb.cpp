// The colour names, the xterm palette and the three written forms of a colour.
#include "render/colour/rgb.hpp"

#include <charconv>

#include "core/ascii.hpp"

namespace render::colour {
namespace {

// The position of an entry is its PC number: pc_colour indexes by it and kTerminalToPc points into
// it, so the order must not change. Names have to be lower case and spelt with "grey", the form
// parse_name brings its input to before comparing.
constexpr std::array<NamedColour, 16> kPcColours = {{
    {"black", {0x00, 0x00, 0x00}},
    {"blue", {0x00, 0x00, 0xAA}},
    {"green", {0x00, 0xAA, 0x00}},
    {"cyan", {0x00, 0xAA, 0xAA}},
    {"red", {0xAA, 0x00, 0x00}},
    {"magenta", {0xAA, 0x00, 0xAA}},
    {"brown", {0xAA, 0x55, 0x00}},
    {"light-grey", {0xAA, 0xAA, 0xAA}},
    {"dark-grey", {0x55, 0x55, 0x55}},
    {"light-blue", {0x55, 0x55, 0xFF}},
    {"light-green", {0x55, 0xFF, 0x55}},
    {"light-cyan", {0x55, 0xFF, 0xFF}},
    {"light-red", {0xFF, 0x55, 0x55}},
    {"light-magenta", {0xFF, 0x55, 0xFF}},
    {"yellow", {0xFF, 0xFF, 0x55}},
    {"white", {0xFF, 0xFF, 0xFF}},
}};

// The terminal's first sixteen colours are the PC's in another order
// (red before blue); the mapping is its own inverse.
constexpr std::array<int, 16> kTerminalToPc = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
// The steps are uneven, 95 first and then 40 each, hence a table and not a multiplication.
constexpr std::array<std::uint8_t, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The length is tested first, which keeps the indexing below within the text; short forms such as
// #fff are refused.
std::optional<Rgb> parse_hex(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::array<std::uint8_t, 3> parts{};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto high = hex_digit(text[1 + 2 * i]), low = hex_digit(text[2 + 2 * i]);
    if (!high || !low) return std::nullopt;
    parts[i] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return Rgb{parts[0], parts[1], parts[2]};
}

// The whole text must be the number: "12a" stops early and "300" is out of range, so both give
// nullopt, as does an empty text. Leading zeros are accepted, "007" being 7.
std::optional<int> parse_number(std::string_view text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n > 255) return std::nullopt;
  return n;
}

std::optional<Rgb> parse_name(std::string_view text) {
  std::string name = core::ascii_lower(text);
  // Done after lowering the case, so "Light-Gray" becomes "light-grey" and matches.
  if (const auto gray = name.find("gray"); gray != std::string::npos) name.replace(gray, 4, "grey");
  for (const NamedColour& c : kPcColours)
    if (c.name == name) return c.rgb;
  return std::nullopt;
}

}  // namespace

const std::array<NamedColour, 16>& pc_colours() {
  return kPcColours;
}

// The number must be 0-15, as it is not checked. The palette field stays empty because PC numbers
// are not xterm numbers: 1 is blue here but red in the terminal's order.
Colour pc_colour(int number) {
  return Colour{kPcColours[static_cast<std::size_t>(number)].rgb, std::nullopt};
}

// Expects 0-255; parse_number keeps typed numbers to that range.
Rgb xterm_rgb(int number) {
  if (number < 16)
    return kPcColours[static_cast<std::size_t>(kTerminalToPc[static_cast<std::size_t>(number)])].rgb;
  if (number < 232) {
    // The cube counts in base 6 with red as the highest digit. For 208, n is 192, the digits are
    // 5, 2 and 0, and the colour is (255, 135, 0).
    const int n = number - 16;
    return Rgb{kCubeLevels[static_cast<std::size_t>(n / 36)],
               kCubeLevels[static_cast<std::size_t>(n / 6 % 6)],
               kCubeLevels[static_cast<std::size_t>(n % 6)]};
  }
  // Runs from 8 at 232 to 238 at 255, so it fits a byte and never reaches pure black or white.
  const auto grey = static_cast<std::uint8_t>(8 + 10 * (number - 232));
  return Rgb{grey, grey, grey};
}

std::optional<Colour> parse_colour(std::string_view text) {
  if (const auto rgb = parse_hex(text)) return Colour{*rgb, std::nullopt};
  // Only this form records the number, which lets shown_at select that very entry later.
  if (const auto n = parse_number(text)) return Colour{xterm_rgb(*n), n};
  if (const auto rgb = parse_name(text)) return Colour{*rgb, std::nullopt};
  return std::nullopt;
}

// Stops at the first bad item but returns the colours read before it, and a list that is too short
// also comes back filled, so callers must look at error and not at whether colours is empty.
ColourList parse_colour_list(std::string_view text, std::size_t at_least) {
  ColourList list;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view item =
        text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    // An empty item is no colour, so an empty text, a doubled comma or a trailing one ends in the
    // error below.
    const auto colour = parse_colour(item);
    if (!colour) {
      list.error = "'" + std::string(item) + "' is not a colour";
      return list;
    }
    list.colours.push_back(*colour);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (list.colours.size() < at_least)
    list.error = "at least " + std::to_string(at_least) + " colours are needed";
  return list;
}

std::string hex(Rgb rgb) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t v : {rgb.r, rgb.g, rgb.b}) {
    // High half first, then low: 75 is 4 * 16 + 11 and becomes "4b".
    text += kDigits[v >> 4];
    text += kDigits[v & 15];
  }
  return text;
}

}  // namespace render::colour
