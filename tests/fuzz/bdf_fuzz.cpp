// libFuzzer target for fontsmith's BDF reader: any bytes read to a font
// whose glyphs are each a rectangle of pixels (the drawing relies on it), or
// are refused with fontsmith's own error, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bitmap_font.hpp"
#include "error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const fontsmith::BitmapFont font =
        fontsmith::parse_bdf(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [code, glyph] : font.glyphs)
      for (const fontsmith::PixelRow& row : glyph.pixels)
        if (static_cast<int>(row.size()) != glyph.width()) __builtin_trap();
  } catch (const fontsmith::Error&) {
  }
  return 0;
}
