// libFuzzer target for the key decoder: any bytes, arriving in any bursts at
// any times, decode to PC key texts, and nothing is left waiting once the
// escape wait has passed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/key_decoder.hpp"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

// A key text: one CP437 byte, or "\0" and a scan code; a paste holds at
// most the bytes of one line that could be typed, none of them a line end.
void check_key(const core::DecodedKey& decoded) {
  const core::Key* key = std::get_if<core::Key>(&decoded);
  if (!key) return;  // Ctrl+C or a refused character: nothing to type
  if (const core::Paste* paste = std::get_if<core::Paste>(key)) {
    require(paste->line.size() <= 1024);
    require(paste->line.find_first_of("\r\n") == std::string::npos);
    return;
  }
  const std::string& text = std::get<std::string>(*key);
  require(text.size() == 1 || (text.size() == 2 && text[0] == '\0'));
}

}  // namespace

// Each burst: one byte of length (low 5 bits) and pause (high 3 bits, in
// steps of 10 ms), then that many bytes of input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  core::KeyDecoder decoder;
  double now = 0;
  std::size_t keys = 0;
  for (std::size_t at = 0; at < input.size();) {
    const auto head = static_cast<unsigned char>(input[at++]);
    const std::size_t length = std::min<std::size_t>(head & 31, input.size() - at);
    now += (head >> 5) * 0.01;
    decoder.feed(input.substr(at, length), now);
    at += length;
    while (auto key = decoder.next(now)) {
      check_key(*key);
      require(++keys <= size);
    }
    if (auto deadline = decoder.deadline()) require(*deadline >= now);
  }
  now += core::kPasteWait + 1.0;  // past every wait, the unfinished paste's too
  while (auto key = decoder.next(now)) {
    check_key(*key);
    require(++keys <= size);
  }
  require(!decoder.has_pending());
  return 0;
}
