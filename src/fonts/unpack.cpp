// The gzip and zip wrappers around deflate data, read from the front as the
// bytes stream in: a header, then the deflate stream; checksums and the
// archive's directory at its end are not needed and not read.
#include "fonts/unpack.hpp"

#include <cstdint>
#include <utility>

namespace fonts {
namespace {

constexpr std::string_view kZipMember("PK\x03\x04", 4);
constexpr unsigned kDeflated = 8;  // the method number of deflate in both containers

unsigned le16(BitInput& in) {
  const unsigned low = in.byte();
  return low | (in.byte() << 8);
}
std::uint32_t le32(BitInput& in) {
  const std::uint32_t low = le16(in);
  return low | (static_cast<std::uint32_t>(le16(in)) << 16);
}

Unpacked gunzip(BitInput& in, const ByteSink& out, std::size_t limit) {
  in.skip(2);  // the signature
  if (in.byte() != kDeflated) return Unpacked::damaged;
  const unsigned flags = in.byte();
  in.skip(6);                            // time, extra flags, system
  if (flags & 4) in.skip(le16(in));      // extra field
  for (const unsigned mask : {8u, 16u})  // file name, comment: zero-terminated
    if (flags & mask)
      while (in.byte() != 0) {
      }
  if (flags & 2) in.skip(2);  // header checksum
  return inflate(in, out, limit);
}

Unpacked unzip_first(BitInput& in, const ByteSink& out, std::size_t limit) {
  in.skip(kZipMember.size() + 2);  // the signature, the version needed
  const unsigned flags = le16(in);
  const unsigned method = le16(in);
  in.skip(8);  // time, date, checksum
  const std::uint32_t size = le32(in);
  in.skip(4);  // the unpacked size
  const unsigned name_length = le16(in);
  const unsigned extra_length = le16(in);
  in.skip(name_length + extra_length);
  if (method == kDeflated) return inflate(in, out, limit);
  // A stored member's size is only known from the header when no data descriptor follows.
  if (method != 0 || (flags & 8)) return Unpacked::damaged;
  if (size > limit) return Unpacked::too_large;
  std::string piece;
  for (std::uint32_t left = size; left > 0;) {
    piece.clear();
    while (piece.size() < (std::size_t{64} << 10) && left > 0) {
      piece += static_cast<char>(in.byte());
      --left;
    }
    if (!out(piece)) return Unpacked::stopped;
  }
  return Unpacked::whole;
}

Unpacked copy(const ByteSource& in, const ByteSink& out, std::size_t limit) {
  std::size_t total = 0;
  for (std::string_view piece = in(); !piece.empty(); piece = in()) {
    total += piece.size();
    if (total > limit) return Unpacked::too_large;
    if (!out(piece)) return Unpacked::stopped;
  }
  return Unpacked::whole;
}

}  // namespace

Container container_of(std::string_view first_bytes) {
  if (first_bytes.size() >= 2 && static_cast<unsigned char>(first_bytes[0]) == 0x1F &&
      static_cast<unsigned char>(first_bytes[1]) == 0x8B)
    return Container::gzip;
  if (first_bytes.starts_with(kZipMember)) return Container::zip;
  return Container::none;
}

Unpacked unpack(Container container, const ByteSource& in, const ByteSink& out, std::size_t limit) {
  if (container == Container::none) return copy(in, out, limit);
  BitInput bits(in);
  try {
    return container == Container::gzip ? gunzip(bits, out, limit) : unzip_first(bits, out, limit);
  } catch (const BitInput::Damaged&) {
    return Unpacked::damaged;
  }
}

std::optional<std::string> unpack(std::string_view bytes, std::size_t limit) {
  const Container container = container_of(bytes);
  if (container == Container::none) return std::string(bytes);
  std::string out;
  const auto source = [piece = bytes]() mutable { return std::exchange(piece, std::string_view()); };
  const auto take = [&out](std::string_view piece) {
    out += piece;
    return true;
  };
  if (unpack(container, source, take, limit) != Unpacked::whole) return std::nullopt;
  return out;
}

}  // namespace fonts
