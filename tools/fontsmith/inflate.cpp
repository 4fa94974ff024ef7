// A small deflate decoder (stored, fixed and dynamic Huffman blocks) and the
// gzip and zip wrappers around it. Font sources are small, so speed is no aim.
#include "inflate.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace fontsmith {
namespace {

// Unpacks gzip, zip and raw deflate data held in memory. unpack picks the wrapper by its first
// bytes; gunzip and unzip_first step over the header and hand the rest to inflate, which decodes
// block after block into one string. BitReader keeps the place in the input for all the block
// decoders, and Huffman turns its bits into symbols. Damaged is thrown from any depth on bad or
// short data and caught in inflate alone, so callers see nullopt.
struct Damaged {};

class BitReader {
 public:
  explicit BitReader(std::string_view data) : data_(data) {}

  int bit() {
    if (pos_ >= data_.size()) throw Damaged{};
    int b = (static_cast<unsigned char>(data_[pos_]) >> bit_) & 1;
    if (++bit_ == 8) {
      bit_ = 0;
      ++pos_;
    }
    return b;
  }
  // Deflate packs numbers least significant bit first.
  int bits(int count) {
    int v = 0;
    for (int i = 0; i < count; ++i) v |= bit() << i;
    return v;
  }
  // Skips the rest of a byte already begun. When bit_ is 0, pos_ already stands on an unread byte,
  // and nothing is skipped.
  void align() {
    if (bit_ != 0) {
      bit_ = 0;
      ++pos_;
    }
  }
  // Ignores bit_, so it gives whole bytes only after align.
  unsigned char byte() {
    if (pos_ >= data_.size()) throw Damaged{};
    return static_cast<unsigned char>(data_[pos_++]);
  }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
  int bit_ = 0;
};

// A canonical Huffman code given by its code lengths, decoded bit by bit.
class Huffman {
 public:
  explicit Huffman(const std::vector<int>& lengths) {
    for (int len : lengths) {
      if (len < 0 || len > 15) throw Damaged{};
      ++count_[len];
    }
    // Length 0 marks a symbol that is not used. Without this reset the offsets would start after
    // the unused symbols, and decode would look in the wrong places.
    count_[0] = 0;
    std::array<int, 16> offset{};
    for (int len = 1; len < 16; ++len) offset[len] = offset[len - 1] + count_[len - 1];
    symbols_.resize(lengths.size());
    // Sorts the symbols by code length, then by number. Lengths {2, 1, 0, 2} give symbols_ the
    // order 1, 0, 3, for the codes 0, 10 and 11.
    for (std::size_t s = 0; s < lengths.size(); ++s)
      if (lengths[s] != 0) symbols_[offset[lengths[s]]++] = static_cast<int>(s);
  }

  // At each length, first is the lowest code of that length and index the place of its symbol in
  // symbols_. With the lengths {2, 1, 0, 2}, the bits 1, 1 fail at length 1 (1 - 0 is not below
  // 1); at length 2 code is 3, first 2 and index 1, so symbols_[2] = 3 is returned. Bits that
  // match no code within 15 throw.
  int decode(BitReader& in) const {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len < 16; ++len) {
      code |= in.bit();
      int count = count_[len];
      if (code - first < count) return symbols_[index + code - first];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    throw Damaged{};
  }

 private:
  std::array<int, 16> count_{};
  std::vector<int> symbols_;
};

// Indexed by symbol - 257. Symbol 269 is entry 12: base 19 and two extra bits, so lengths 19 to
// 22.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                           33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void inflate_codes(BitReader& in, std::string& out, const Huffman& lit, const Huffman& dist) {
  for (;;) {
    int sym = lit.decode(in);
    if (sym < 256) {
      out += static_cast<char>(sym);
    } else if (sym == 256) {
      return;
    } else {
      sym -= 257;
      if (sym >= 29) throw Damaged{};
      int len = kLengthBase[sym] + in.bits(kLengthExtra[sym]);
      int d = dist.decode(in);
      if (d >= 30) throw Damaged{};
      const int distance = kDistBase[d] + in.bits(kDistExtra[d]);
      const auto back = static_cast<std::size_t>(distance);
      // A distance may reach into earlier blocks, as out is shared by them all, but not before the
      // start of the output.
      if (back > out.size()) throw Damaged{};
      // Copies one byte at a time because the copy may overlap itself: distance 1 with length 5
      // repeats the last byte five times.
      for (int i = 0; i < len; ++i) out += out[out.size() - back];
    }
  }
}

void inflate_stored(BitReader& in, std::string& out) {
  in.align();
  int len = in.byte() | (in.byte() << 8);
  int nlen = in.byte() | (in.byte() << 8);
  // The second number must be the complement of the first, a cheap sign that the reader is in the
  // right place.
  if ((len ^ 0xFFFF) != nlen) throw Damaged{};
  for (int i = 0; i < len; ++i) out += static_cast<char>(in.byte());
}

void inflate_fixed(BitReader& in, std::string& out) {
  std::vector<int> lengths(288);
  for (int s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
  static const Huffman lit(lengths);
  // Only 30 of the 32 five-bit patterns get a symbol; decode throws on the other two.
  static const Huffman dist(std::vector<int>(30, 5));
  inflate_codes(in, out, lit, dist);
}

void inflate_dynamic(BitReader& in, std::string& out) {
  int nlen = in.bits(5) + 257, ndist = in.bits(5) + 1, ncode = in.bits(4) + 4;
  if (nlen > 286 || ndist > 30) throw Damaged{};
  constexpr std::array<int, 19> kOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  std::vector<int> code_lengths(19);
  // Lengths arrive in kOrder, and those not sent stay 0, meaning unused.
  for (int i = 0; i < ncode; ++i) code_lengths[kOrder[i]] = in.bits(3);
  Huffman lencode(code_lengths);

  std::vector<int> lengths;
  // Literal and distance lengths form one run, so a repeat may cross from the first table into the
  // second; they are split only after the loop.
  while (static_cast<int>(lengths.size()) < nlen + ndist) {
    int sym = lencode.decode(in);
    if (sym < 16) {
      lengths.push_back(sym);
      continue;
    }
    int repeat_value = 0, repeat = 0;
    if (sym == 16) {
      if (lengths.empty()) throw Damaged{};
      repeat_value = lengths.back();
      repeat = 3 + in.bits(2);
    } else if (sym == 17) {
      repeat = 3 + in.bits(3);
    } else {
      repeat = 11 + in.bits(7);
    }
    // Checked before inserting, so the total comes out at exactly nlen + ndist and the split below
    // is right.
    if (static_cast<int>(lengths.size()) + repeat > nlen + ndist) throw Damaged{};
    lengths.insert(lengths.end(), repeat, repeat_value);
  }
  // Symbol 256 ends a block; without a code for it the block could not end.
  if (lengths[256] == 0) throw Damaged{};
  Huffman lit(std::vector<int>(lengths.begin(), lengths.begin() + nlen));
  Huffman dist(std::vector<int>(lengths.begin() + nlen, lengths.end()));
  inflate_codes(in, out, lit, dist);
}

std::uint32_t le16(std::string_view b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint32_t le32(std::string_view b, std::size_t at) {
  return le16(b, at) | (le16(b, at + 2) << 16);
}

std::optional<std::string> gunzip(std::string_view b) {
  // 18 bytes is the fixed header of 10 plus the trailer of 8; method 8 is deflate.
  if (b.size() < 18 || static_cast<unsigned char>(b[2]) != 8) return std::nullopt;
  int flags = static_cast<unsigned char>(b[3]);
  std::size_t pos = 10;
  if (flags & 4) {  // extra field
    if (pos + 2 > b.size()) return std::nullopt;
    pos += 2 + le16(b, pos);
  }
  for (int mask : {8, 16}) {  // file name, comment: zero-terminated
    if (!(flags & mask)) continue;
    while (pos < b.size() && b[pos] != '\0') ++pos;
    // Steps over the terminator. If there was none, pos is now past the end, which the check
    // before inflate catches.
    ++pos;
  }
  if (flags & 2) pos += 2;  // header checksum
  if (pos >= b.size()) return std::nullopt;
  return inflate(b.substr(pos));
}

std::optional<std::string> unzip_first(std::string_view b) {
  if (b.size() < 30) return std::nullopt;
  std::uint32_t method = le16(b, 8);
  std::uint32_t flags = le16(b, 6);
  std::uint32_t size = le32(b, 18);
  // The name and the extra field follow the 30-byte header, and their lengths stand at 26 and 28.
  std::size_t start = 30 + le16(b, 26) + le16(b, 28);
  if (start > b.size()) return std::nullopt;
  std::string_view body = b.substr(start);
  if (method == 0) {
    // A stored member's size is only known from the header when no data descriptor follows.
    if (flags & 8 || size > body.size()) return std::nullopt;
    return std::string(body.substr(0, size));
  }
  if (method != 8) return std::nullopt;
  // Needs no size from the header: deflate marks its own last block, and inflate reads nothing
  // after it.
  return inflate(body);
}

}  // namespace

std::optional<std::string> inflate(std::string_view deflated) {
  try {
    BitReader in(deflated);
    std::string out;
    int last = 0;
    do {
      last = in.bit();
      switch (in.bits(2)) {
        case 0:
          inflate_stored(in, out);
          break;
        case 1:
          inflate_fixed(in, out);
          break;
        case 2:
          inflate_dynamic(in, out);
          break;
        default:
          return std::nullopt;
      }
    } while (!last);
    return out;
  } catch (const Damaged&) {
    return std::nullopt;
  }
}

// Bytes with neither signature come back unchanged, so plain files can be passed in too; nullopt
// means a wrapper was recognised but could not be unpacked.
std::optional<std::string> unpack(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
      static_cast<unsigned char>(bytes[1]) == 0x8B)
    return gunzip(bytes);
  if (bytes.size() >= 4 && bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4)) return unzip_first(bytes);
  return std::string(bytes);
}

}  // namespace fontsmith
