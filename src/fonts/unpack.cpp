// The gzip and zip wrappers around deflate data, read from the front as the
// bytes stream in. zlib reads gzip's header and checks its CRC and length;
// a zip member's local header is read here, and its CRC and sizes checked
// when the header carries them (no data descriptor follows).
#include "fonts/unpack.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace fonts {
namespace {

constexpr std::string_view kZipMember("PK\x03\x04", 4);
constexpr unsigned kDeflated = 8;  // the method number of deflate in zip
constexpr unsigned kStored = 0;
constexpr unsigned kDataDescriptor = 8;  // the flag of sizes and CRC given after the data
constexpr std::size_t kPiece = std::size_t{64} << 10;

// The input's bytes, taken a piece at a time.
class Input {
 public:
  explicit Input(const ByteSource& source) : source_(source) {}
  // The rest of the current piece, or the next one; empty at the end.
  std::string_view piece() {
    if (piece_.empty()) piece_ = source_();
    return piece_;
  }
  void used(std::size_t n) { piece_.remove_prefix(n); }
  // A little-endian number of `size` bytes; nullopt when the input ends first.
  std::optional<std::uint32_t> number(int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
      if (piece().empty()) return std::nullopt;
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(piece_.front())) << (8 * i);
      used(1);
    }
    return value;
  }
  bool skip(std::size_t n) {
    while (n > 0) {
      const std::size_t here = std::min(n, piece().size());
      if (here == 0) return false;
      used(here);
      n -= here;
    }
    return true;
  }

 private:
  const ByteSource& source_;
  std::string_view piece_;
};

// What was handed on, counted against the limit and, for zip's check, summed
// (zlib sums a gzip member itself).
class Output {
 public:
  Output(const ByteSink& sink, std::size_t limit, bool summed)
      : sink_(sink), limit_(limit), summed_(summed) {}
  // nullopt while the unpacking may go on.
  std::optional<Unpacked> take(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    if (bytes.size() > limit_ - total_) return Unpacked::too_large;
    total_ += bytes.size();
    if (summed_) crc_ = ::crc32_z(crc_, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    if (!sink_(bytes)) return Unpacked::stopped;
    return std::nullopt;
  }
  std::size_t total() const { return total_; }
  std::uint32_t crc() const { return static_cast<std::uint32_t>(crc_); }

 private:
  const ByteSink& sink_;
  std::size_t limit_;
  bool summed_;
  std::size_t total_ = 0;
  uLong crc_ = ::crc32_z(0, nullptr, 0);
};

// One zlib stream, ended however the unpacking ends.
class Inflater {
 public:
  // window_bits: zlib's, 16 + 15 for gzip, -15 for raw deflate.
  explicit Inflater(int window_bits) { ok_ = ::inflateInit2(&stream_, window_bits) == Z_OK; }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  ~Inflater() {
    if (ok_) ::inflateEnd(&stream_);
  }

  // Decodes to the stream's end: whole there, else why it stopped.
  Unpacked run(Input& in, Output& out) {
    if (!ok_) return Unpacked::damaged;
    std::array<char, kPiece> room{};
    for (;;) {
      const std::string_view piece = in.piece();
      if (piece.empty()) return Unpacked::damaged;  // it ends before the stream does
      stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
      stream_.avail_in =
          static_cast<uInt>(std::min<std::size_t>(piece.size(), std::numeric_limits<uInt>::max()));
      const uInt given = stream_.avail_in;
      int status = Z_OK;
      do {
        stream_.next_out = reinterpret_cast<Bytef*>(room.data());
        stream_.avail_out = static_cast<uInt>(room.size());
        status = ::inflate(&stream_, Z_NO_FLUSH);
        // What was decoded before a fault is handed on first, so that the reader's verdict on
        // it does not depend on how the input was cut into pieces.
        if (const auto stop = out.take({room.data(), room.size() - stream_.avail_out})) return *stop;
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) return Unpacked::damaged;
      } while (status == Z_OK && stream_.avail_out == 0);
      in.used(given - stream_.avail_in);
      if (status == Z_STREAM_END) return Unpacked::whole;
    }
  }

 private:
  z_stream stream_{};
  bool ok_ = false;
};

Unpacked gunzip(Input& in, Output& out) {
  Inflater inflater(16 + MAX_WBITS);
  return inflater.run(in, out);
}

// The unpacked and packed sizes in a zip64 extra field (id 1), when the
// header's own say 0xFFFFFFFF.
void zip64_sizes(std::string_view extra, std::uint64_t& size, std::uint64_t& packed) {
  const auto number = [&extra](std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
      value = (value << 8) | static_cast<unsigned char>(extra[at + static_cast<std::size_t>(i)]);
    return value;
  };
  for (std::size_t at = 0; at + 4 <= extra.size();) {
    const auto id = number(at, 2);
    const auto length = static_cast<std::size_t>(number(at + 2, 2));
    if (at + 4 + length > extra.size()) return;
    if (id == 1) {
      std::size_t field = at + 4;
      for (std::uint64_t* value : {&size, &packed})
        if (*value == 0xFFFFFFFF && field + 8 <= at + 4 + length) {
          *value = number(field, 8);
          field += 8;
        }
      return;
    }
    at += 4 + length;
  }
}

Unpacked unzip_first(Input& in, Output& out) {
  in.skip(kZipMember.size() + 2);  // the signature, the version needed
  const auto flags = in.number(2);
  const auto method = in.number(2);
  in.skip(4);  // time, date
  const auto crc = in.number(4);
  const auto packed_size = in.number(4);
  const auto size = in.number(4);
  const auto name_length = in.number(2);
  const auto extra_length = in.number(2);
  if (!flags || !method || !crc || !packed_size || !size || !name_length || !extra_length ||
      !in.skip(*name_length))
    return Unpacked::damaged;
  std::string extra;
  while (extra.size() < *extra_length) {
    const std::string_view piece = in.piece().substr(0, *extra_length - extra.size());
    if (piece.empty()) return Unpacked::damaged;
    extra += piece;
    in.used(piece.size());
  }
  std::uint64_t unpacked = *size;
  std::uint64_t packed = *packed_size;
  zip64_sizes(extra, unpacked, packed);
  const bool sized = (*flags & kDataDescriptor) == 0;
  Unpacked how = Unpacked::damaged;
  if (*method == kDeflated) {
    Inflater inflater(-MAX_WBITS);
    how = inflater.run(in, out);
  } else if (*method == kStored && sized) {
    // A stored member's size is only known from the header when no data descriptor follows.
    how = Unpacked::whole;
    while (packed > 0 && how == Unpacked::whole) {
      const std::string_view piece =
          in.piece().substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(packed, kPiece)));
      if (piece.empty()) return Unpacked::damaged;
      if (const auto stop = out.take(piece)) how = *stop;
      in.used(piece.size());
      packed -= piece.size();
    }
  }
  if (how == Unpacked::whole && sized && (out.crc() != *crc || out.total() != unpacked))
    return Unpacked::damaged;
  return how;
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
  Input input(in);
  Output output(out, limit, container == Container::zip);
  return container == Container::gzip ? gunzip(input, output) : unzip_first(input, output);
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
