// A small deflate decoder. Output collects in a window; whenever the window
// grows past a flush size it is handed on, all but the last 32 KiB (the
// farthest a back reference reaches), so memory stays constant however much
// the data unpacks to.
#include "fonts/inflate.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace fonts {
namespace {

using Damaged = BitInput::Damaged;

// The second size must exceed the first: a flush leaves 32 KiB behind, so about 64 KiB of new
// output fits before the next. At equal sizes every byte put would move the whole window.
constexpr std::size_t kReach = std::size_t{32} << 10;    // the farthest back reference
constexpr std::size_t kFlushAt = std::size_t{96} << 10;  // window size that hands output on

// A canonical Huffman code given by its code lengths, decoded bit by bit.
class Huffman {
 public:
  // Sorts the symbols by code length, then by value, with a counting sort. Lengths {2, 1, 2} give
  // offsets 0 for length 1 and 1 for length 2, so symbols_ becomes {1, 0, 2}.
  explicit Huffman(const std::vector<int>& lengths) {
    for (int len : lengths) {
      if (len < 0 || len > 15) throw Damaged{};
      ++count_[static_cast<std::size_t>(len)];
    }
    // Length 0 marks an unused symbol; left in the count, it would shift every offset below.
    count_[0] = 0;
    std::array<int, 16> offset{};
    for (std::size_t len = 1; len < 16; ++len) offset[len] = offset[len - 1] + count_[len - 1];
    symbols_.resize(lengths.size());
    for (std::size_t s = 0; s < lengths.size(); ++s)
      if (lengths[s] != 0)
        symbols_[static_cast<std::size_t>(offset[static_cast<std::size_t>(lengths[s])]++)] =
            static_cast<int>(s);
  }

  // At each length, `first` is the lowest code of that length and `index` the place of its symbol
  // in symbols_. With lengths {2, 1, 2}, bits 1, 1 miss at length 1, then give code 3, first 2,
  // index 1: symbols_[2], symbol 2.
  int decode(BitInput& in) const {
    int code = 0, first = 0, index = 0;
    for (std::size_t len = 1; len < 16; ++len) {
      code |= static_cast<int>(in.bit());
      const int count = count_[len];
      if (code - first < count) return symbols_[static_cast<std::size_t>(index + code - first)];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    // No code matches within 15 bits. A code without any symbols ends here too, so an empty
    // distance code does no harm until a block uses it.
    throw Damaged{};
  }

 private:
  std::array<int, 16> count_{};
  std::vector<int> symbols_;
};

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The farthest distance, 24577 plus 13 extra bits (8191), is 32768, exactly kReach.
constexpr std::array<int, 30> kDistBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                           33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Thrown from inside the window to leave the nested decoding loops at once; inflate() turns it
// into its result.
struct Stop {
  Unpacked why;
};

// The output side: the window, what of it was handed on, and the limit.
class Window {
 public:
  // Between writes size_ stays below kFlushAt, so the extra kLongestCopy bytes give even the
  // longest copy room without a check of its own. The sink is held by reference and must outlive
  // the window.
  Window(const ByteSink& sink, std::size_t limit)
      : sink_(sink), limit_(limit), bytes_(kFlushAt + kLongestCopy) {}

  void put(char c) {
    count(1);
    bytes_[size_++] = c;
    if (size_ >= kFlushAt) flush();
  }
  // A distance shorter than the length repeats bytes this same copy has written: after "ab",
  // distance 2 and length 5 add "ababa".
  void copy(std::size_t distance, int length) {
    // Everything handed on is still in the window, up to kReach bytes back.
    if (distance > size_) throw Damaged{};
    count(static_cast<std::size_t>(length));
    char* at = bytes_.data() + size_;
    const char* from = at - distance;
    for (int i = 0; i < length; ++i) at[i] = from[i];  // may overlap: byte by byte
    size_ += static_cast<std::size_t>(length);
    if (size_ >= kFlushAt) flush();
  }
  // Hands on only the bytes from sent_ up, then moves the tail to the front. That tail has been
  // sent already, so sent_ must equal the new size_ or it would go out twice. With nothing new the
  // sink isn't called.
  void flush() {
    if (sent_ < size_ && !sink_(std::string_view(bytes_.data() + sent_, size_ - sent_)))
      throw Stop{Unpacked::stopped};
    const std::size_t keep = std::min(size_, kReach);
    std::copy(bytes_.begin() + static_cast<std::ptrdiff_t>(size_ - keep),
              bytes_.begin() + static_cast<std::ptrdiff_t>(size_), bytes_.begin());
    size_ = keep;
    sent_ = keep;
  }

 private:
  static constexpr std::size_t kLongestCopy = 258;
  // Runs before the bytes are written; output of exactly the limit still passes.
  void count(std::size_t n) {
    total_ += n;
    if (total_ > limit_) throw Stop{Unpacked::too_large};
  }
  const ByteSink& sink_;
  std::size_t limit_;
  std::size_t total_ = 0;
  std::vector<char> bytes_;
  std::size_t size_ = 0;
  std::size_t sent_ = 0;  // bytes_ before this were handed on
};

void inflate_codes(BitInput& in, Window& out, const Huffman& lit, const Huffman& dist) {
  for (;;) {
    int sym = lit.decode(in);
    if (sym < 256) {
      out.put(static_cast<char>(sym));
    } else if (sym == 256) {
      return;
    } else {
      sym -= 257;
      // The fixed code also gives codes to 286 and 287, which have no entry in the length tables.
      if (sym >= 29) throw Damaged{};
      const auto s = static_cast<std::size_t>(sym);
      // The length's extra bits come before the distance symbol, so this read must stay ahead of
      // the next decode. Symbol 266 is entry 9: 13 plus one bit, 13 or 14.
      const int length = kLengthBase[s] + static_cast<int>(in.bits(kLengthExtra[s]));
      const int d = dist.decode(in);
      if (d >= 30) throw Damaged{};
      const auto ds = static_cast<std::size_t>(d);
      out.copy(static_cast<std::size_t>(kDistBase[ds]) + in.bits(kDistExtra[ds]), length);
    }
  }
}

void inflate_stored(BitInput& in, Window& out) {
  in.align();
  const unsigned len = in.byte() | (in.byte() << 8);
  const unsigned nlen = in.byte() | (in.byte() << 8);
  // The second number must be the first with all 16 bits flipped: 5 goes with 0xFFFA. A length of
  // 0 is valid and adds nothing.
  if ((len ^ 0xFFFFu) != nlen) throw Damaged{};
  for (unsigned i = 0; i < len; ++i) out.put(static_cast<char>(in.byte()));
}

void inflate_fixed(BitInput& in, Window& out) {
  static const Huffman lit = [] {
    std::vector<int> lengths(288);
    for (std::size_t s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    return Huffman(lengths);
  }();
  static const Huffman dist(std::vector<int>(30, 5));
  inflate_codes(in, out, lit, dist);
}

void inflate_dynamic(BitInput& in, Window& out) {
  const int nlen = static_cast<int>(in.bits(5)) + 257, ndist = static_cast<int>(in.bits(5)) + 1;
  const int ncode = static_cast<int>(in.bits(4)) + 4;
  if (nlen > 286 || ndist > 30) throw Damaged{};
  constexpr std::array<std::size_t, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                  11, 4,  12, 3, 13, 2, 14, 1, 15};
  std::vector<int> code_lengths(19);
  // Lengths left out at the end of kOrder stay 0: with ncode 4, only 16, 17, 18 and 0 get one.
  for (std::size_t i = 0; i < static_cast<std::size_t>(ncode); ++i)
    code_lengths[kOrder[i]] = static_cast<int>(in.bits(3));
  const Huffman lencode(code_lengths);

  // Both codes' lengths form one run, since a repeat may cross from the literal lengths into the
  // distance lengths; they are split only once all are read.
  std::vector<int> lengths;
  while (static_cast<int>(lengths.size()) < nlen + ndist) {
    const int sym = lencode.decode(in);
    if (sym < 16) {
      lengths.push_back(sym);
      continue;
    }
    int repeat_value = 0, repeat = 0;
    // 16 repeats the previous length 3 to 6 times; 17 and 18 write zeros, 3 to 10 and 11 to 138 of
    // them.
    if (sym == 16) {
      if (lengths.empty()) throw Damaged{};
      repeat_value = lengths.back();
      repeat = 3 + static_cast<int>(in.bits(2));
    } else if (sym == 17) {
      repeat = 3 + static_cast<int>(in.bits(3));
    } else {
      repeat = 11 + static_cast<int>(in.bits(7));
    }
    if (static_cast<int>(lengths.size()) + repeat > nlen + ndist) throw Damaged{};
    lengths.insert(lengths.end(), static_cast<std::size_t>(repeat), repeat_value);
  }
  // Without a code for 256 the block could never end. The index exists because nlen is at least
  // 257.
  if (lengths[256] == 0) throw Damaged{};
  const Huffman lit(std::vector<int>(lengths.begin(), lengths.begin() + nlen));
  const Huffman dist(std::vector<int>(lengths.begin() + nlen, lengths.end()));
  inflate_codes(in, out, lit, dist);
}

}  // namespace

void BitInput::refill() {
  // An empty piece from the source means the input has ended, which is damage here because more
  // bits are still needed.
  while (piece_.empty()) {
    piece_ = source_();
    if (piece_.empty()) throw Damaged{};
  }
}

// Takes the lowest bits first and adds each new byte above those held: with 3 held and 5 wanted,
// one byte makes 11 and 6 remain. A count of 0 reads nothing and gives 0, as symbols without extra
// bits need.
unsigned BitInput::bits(int count) {
  while (count_ < count) {
    refill();
    held_ |= static_cast<std::uint64_t>(static_cast<unsigned char>(piece_.front())) << count_;
    piece_.remove_prefix(1);
    count_ += 8;
  }
  const auto value = static_cast<unsigned>(held_ & ((std::uint64_t{1} << count) - 1));
  drop(count);
  return value;
}

unsigned BitInput::byte() {
  return bits(8);
}

void BitInput::skip(std::size_t bytes) {
  // Whole bytes already held come before those in the piece, so they are used up first.
  for (; bytes > 0 && count_ >= 8; --bytes) drop(8);
  while (bytes > 0) {
    refill();
    const std::size_t n = std::min(bytes, piece_.size());
    piece_.remove_prefix(n);
    bytes -= n;
  }
}

// Anything but `whole` may come after the sink has received part of the output; what the window
// still held is then dropped.
Unpacked inflate(BitInput& in, const ByteSink& out, std::size_t limit) {
  try {
    Window window(out, limit);
    unsigned last = 0;
    do {
      last = in.bit();
      switch (in.bits(2)) {
        case 0:
          inflate_stored(in, window);
          break;
        case 1:
          inflate_fixed(in, window);
          break;
        case 2:
          inflate_dynamic(in, window);
          break;
        default:
          return Unpacked::damaged;
      }
    } while (!last);
    // Inside the try, as the sink can still refuse this last part.
    window.flush();
    return Unpacked::whole;
  } catch (const Damaged&) {
    return Unpacked::damaged;
  } catch (const Stop& stop) {
    return stop.why;
  }
}

std::optional<std::string> inflate(std::string_view deflated, std::size_t limit) {
  // Gives the whole text once, then an empty piece, which refill() takes as the end.
  BitInput in([piece = deflated]() mutable { return std::exchange(piece, std::string_view()); });
  std::string out;
  const auto take = [&out](std::string_view piece) {
    out += piece;
    return true;
  };
  if (inflate(in, take, limit) != Unpacked::whole) return std::nullopt;
  return out;
}

}  // namespace fonts
