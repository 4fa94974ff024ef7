// Compressed files made by the tests themselves: a deflate stream of fixed
// Huffman codes that repeats one byte, so that a few kilobytes unpack to as
// many megabytes as asked (a "bomb"), and the zip and gzip wrappers around it,
// with the CRC and size of what it unpacks to.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace testing_support {

class BitWriter {
 public:
  // `count` bits of `value`, least significant first, as deflate packs numbers.
  void bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bit((value >> i) & 1);
  }
  // A Huffman code, most significant bit first.
  void code(std::uint32_t value, int length) {
    for (int i = length - 1; i >= 0; --i) bit((value >> i) & 1);
  }
  std::string done() {
    if (used_) bytes_ += static_cast<char>(current_);
    return bytes_;
  }

 private:
  void bit(std::uint32_t b) {
    current_ |= b << used_;
    if (++used_ == 8) {
      bytes_ += static_cast<char>(current_);
      current_ = 0;
      used_ = 0;
    }
  }
  std::string bytes_;
  std::uint32_t current_ = 0;
  int used_ = 0;
};

struct Deflated {
  std::string bytes;
  std::uint32_t crc = 0;   // of what they unpack to
  std::uint32_t size = 0;  // likewise, modulo 2^32
};

// Deflate data of `prefix` followed by `repeats` x 258 + 1 copies of `fill`.
inline Deflated deflate_bomb(const std::string& prefix, char fill, long repeats) {
  BitWriter w;
  w.bits(1, 1);  // the last block
  w.bits(1, 2);  // of fixed codes
  const auto literal = [&w](unsigned char c) {
    if (c < 144)
      w.code(0x30 + c, 8);
    else
      w.code(0x190 + c - 144, 9);
  };
  for (const char c : prefix) literal(static_cast<unsigned char>(c));
  literal(static_cast<unsigned char>(fill));
  for (long i = 0; i < repeats; ++i) {
    w.code(0xC5, 8);  // length 258 (symbol 285)
    w.code(0, 5);     // distance 1
  }
  w.code(0, 7);  // end of block (symbol 256)

  Deflated out{w.done()};
  uLong crc = ::crc32(0, reinterpret_cast<const Bytef*>(prefix.data()), static_cast<uInt>(prefix.size()));
  const std::string fills(258 * 256, fill);
  long left = repeats * 258 + 1;
  for (; left > 0; left -= static_cast<long>(fills.size()))
    crc = ::crc32(crc, reinterpret_cast<const Bytef*>(fills.data()),
                  static_cast<uInt>(std::min<long>(left, static_cast<long>(fills.size()))));
  out.crc = static_cast<std::uint32_t>(crc);
  out.size = static_cast<std::uint32_t>(prefix.size() + static_cast<std::size_t>(repeats) * 258 + 1);
  return out;
}

inline std::string little_endian(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

inline std::string gzip_of(const Deflated& deflated) {
  return std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + deflated.bytes +
         little_endian(deflated.crc, 4) + little_endian(deflated.size, 4);
}

inline std::string zip_of(const Deflated& deflated, const std::string& name = "font.flf") {
  std::string header("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10);
  header += std::string(4, '\0');  // time, date
  header += little_endian(deflated.crc, 4);
  header += little_endian(static_cast<std::uint32_t>(deflated.bytes.size()), 4);
  header += little_endian(deflated.size, 4);
  header += little_endian(static_cast<std::uint32_t>(name.size()), 2);
  header += std::string(2, '\0');  // no extra field
  return header + name + deflated.bytes;
}

}  // namespace testing_support
