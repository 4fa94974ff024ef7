// libFuzzer target for fontsmith's FIGlet (.flf) and TOIlet (.tlf) reader:
// any bytes read to a font whose glyphs have the font's height, or are
// refused with fontsmith's own error, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "art_font.hpp"
#include "error.hpp"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const fontsmith::ArtFont font =
        fontsmith::parse_art_font(std::string_view(reinterpret_cast<const char*>(data), size));
    require(font.height > 0);
    for (const auto& [code, rows] : font.glyphs) require(static_cast<int>(rows.size()) == font.height);
  } catch (const fontsmith::Error&) {
  }
  return 0;
}
