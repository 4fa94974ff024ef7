// libFuzzer target for fontsmith's raw deflate decoder: any bytes decode or
// are refused as damaged, without reading or writing outside its buffers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "inflate.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fontsmith::inflate(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
