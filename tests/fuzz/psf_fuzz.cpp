// libFuzzer target for fontsmith's PSF reader: any bytes read to a font
// or are refused with fontsmith's own error, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bitmap_font.hpp"
#include "error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    fontsmith::parse_psf(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const fontsmith::Error&) {
  }
  return 0;
}
