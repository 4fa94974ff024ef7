// libFuzzer target for the fonts layer's raw deflate decoder: any bytes decode
// or are refused as damaged or too large, without reading or writing outside
// its buffers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fonts/inflate.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto out = fonts::inflate(std::string_view(reinterpret_cast<const char*>(data), size), 1 << 20);
  if (out && out->size() > (1u << 20)) __builtin_trap();
  return 0;
}
