// Decoding deflate data (stored, fixed and dynamic Huffman blocks) as it
// streams: compressed bytes come from a source a piece at a time, and what
// they unpack to goes to a sink a piece at a time, so that neither is ever
// held whole. Only the 32 KiB that back references may reach are kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fonts {

// The next piece of a stream; empty at its end.
using ByteSource = std::function<std::string_view()>;
// Takes the next piece of unpacked bytes; false stops the unpacking.
using ByteSink = std::function<bool(std::string_view)>;

enum class Unpacked {
  whole,      // every byte was handed on
  damaged,    // the data breaks the format, or ends too early
  too_large,  // it unpacks to more than the limit
  stopped,    // the sink said stop
};

// Bits of a byte stream, least significant first, as deflate packs them;
// also the whole bytes of the containers around the deflate data.
class BitInput {
 public:
  explicit BitInput(ByteSource source) : source_(std::move(source)) {}
  // These throw Damaged when the stream ends first.
  struct Damaged {};
  unsigned bit() { return bits(1); }
  unsigned bits(int count);
  // Drops the bits left of the current byte.
  void align() { drop(count_ % 8); }
  unsigned byte();  // after align()
  void skip(std::size_t bytes);

 private:
  void refill();
  void drop(int count) {
    held_ >>= count;
    count_ -= count;
  }
  ByteSource source_;
  std::string_view piece_;
  std::uint64_t held_ = 0;  // bits not used yet, the next one lowest
  int count_ = 0;
};

// Decodes one raw deflate stream from `in`, handing at most `limit` bytes to `out`.
Unpacked inflate(BitInput& in, const ByteSink& out, std::size_t limit);

// The same over bytes in memory, for callers that hold the data whole:
// the unpacked bytes, or nullopt when damaged or larger than `limit`.
std::optional<std::string> inflate(std::string_view deflated, std::size_t limit);

}  // namespace fonts
