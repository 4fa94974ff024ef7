// libFuzzer target for fontsmith's containers: gzip files and zip archives
// unpack to their content, and other bytes come back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "inflate.hpp"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto unpacked = fontsmith::unpack(bytes);
  const bool gzip = size >= 2 && data[0] == 0x1F && data[1] == 0x8B;
  const bool zip = bytes.starts_with(std::string_view("PK\x03\x04", 4));
  if (!gzip && !zip) require(unpacked && *unpacked == bytes);
  return 0;
}
