// libFuzzer target for the fonts layer's containers: gzip files and zip
// archives unpack to their content within the cap, other bytes come back
// unchanged, and the streaming road agrees with the one over whole bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fonts/unpack.hpp"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

constexpr std::size_t kLimit = 1 << 20;  // small, so that the cap is met often

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto unpacked = fonts::unpack(bytes, kLimit);
  const fonts::Container container = fonts::container_of(bytes);
  if (container == fonts::Container::none) require(unpacked && *unpacked == bytes);
  if (unpacked && container != fonts::Container::none) require(unpacked->size() <= kLimit);

  // Streamed a byte at a time into pieces handed on as they come.
  std::size_t at = 0;
  const fonts::ByteSource source = [&]() {
    const std::string_view next = bytes.substr(std::min(at, size), 1);
    at += next.size();
    return next;
  };
  std::string streamed;
  const fonts::Unpacked how = fonts::unpack(
      container, source,
      [&](std::string_view piece) {
        streamed += piece;
        return true;
      },
      kLimit);
  require((how == fonts::Unpacked::whole) == unpacked.has_value());
  if (unpacked) require(streamed == *unpacked);
  return 0;
}
