// Unpacking fonts: gzip and zip containers around deflate data, damaged data
// and wrong checksums or sizes refused, a limit on what a container may hold,
// and the output handed on in pieces of bounded size.
#include "fonts/unpack.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "support/packed_fonts.hpp"
#include "support/temp_dir.hpp"

namespace {

std::string fixture_bytes(const std::string& name) {
  std::ifstream in(testing_support::source_dir() / "tests" / "tools" / "fixtures" / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A gzip file of `plain`: a stored deflate block per 65535 bytes.
std::string stored_gzip(const std::string& plain) {
  std::string out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
  std::size_t at = 0;
  do {
    const std::size_t n = std::min<std::size_t>(plain.size() - at, 65535);
    const bool last = at + n == plain.size();
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(n & 0xFF);
    out += static_cast<char>(n >> 8);
    out += static_cast<char>(~n & 0xFF);
    out += static_cast<char>((~n >> 8) & 0xFF);
    out += plain.substr(at, n);
    at += n;
  } while (at < plain.size());
  const auto crc = static_cast<std::uint32_t>(
      ::crc32(0, reinterpret_cast<const Bytef*>(plain.data()), static_cast<uInt>(plain.size())));
  return out + testing_support::little_endian(crc, 4) +
         testing_support::little_endian(static_cast<std::uint32_t>(plain.size()), 4);
}

TEST(Unpack, ContainersGiveTheirContents) {
  struct Case {
    std::string packed;
    std::string plain;
  };
  const testing_support::Deflated repeated = testing_support::deflate_bomb("abc", 'd', 3);
  const std::string repeated_plain = "abc" + std::string(3 * 258 + 1, 'd');
  for (const Case& c :
       {Case{fixture_bytes("tiny.psf.gz"), fixture_bytes("tiny.psf")},
        Case{fixture_bytes("heavy-zipped.tlf"), fixture_bytes("heavy.tlf")},
        Case{fixture_bytes("tiny.flf"), fixture_bytes("tiny.flf")}, Case{stored_gzip("stored"), "stored"},
        Case{testing_support::gzip_of(repeated), repeated_plain},
        Case{testing_support::zip_of(repeated), repeated_plain}}) {
    SCOPED_TRACE(c.packed.substr(0, 16));
    auto unpacked = fonts::unpack(c.packed);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(*unpacked, c.plain);
  }
}

// A container whose checksum or size disagrees with what it unpacks to is
// damaged, as is one cut short or of broken deflate data.
TEST(Unpack, DamagedDataIsRefused) {
  const std::string zip = fixture_bytes("heavy-zipped.tlf");
  const std::string gz = fixture_bytes("tiny.psf.gz");
  const auto flipped = [](std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
  };
  const std::string good = stored_gzip("abc");
  const testing_support::Deflated deflated = testing_support::deflate_bomb("abc", 'd', 3);
  const std::string zipped = testing_support::zip_of(deflated);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case damaged[] = {
      {"zip cut short", zip.substr(0, zip.size() / 2)},
      {"gzip header only", gz.substr(0, 12)},
      {"gzip without its CRC and length", gz.substr(0, gz.size() - 8)},
      {"gzip of a wrong CRC", flipped(good, good.size() - 8)},
      {"gzip of a wrong length", flipped(good, good.size() - 4)},
      {"gzip's real fixture of a wrong CRC", flipped(gz, gz.size() - 6)},
      {"zip of a wrong CRC", flipped(zipped, 14)},
      {"zip of a wrong unpacked size", flipped(zipped, 22)},
      {"stored length check wrong", flipped(good, 12)},
      {"reserved block type", testing_support::gzip_of({std::string("\x07", 1)})},
      {"copy from before the start", testing_support::gzip_of({std::string("\x4b\x04\x12\x00", 4)})},
  };
  for (const Case& d : damaged) EXPECT_FALSE(fonts::unpack(d.bytes)) << d.what;
  // Read as a stream, a wrong checksum is told as damage, not as a whole font.
  const std::string bad = flipped(good, good.size() - 8);
  const fonts::ByteSource in = [piece = std::string_view(bad)]() mutable {
    return std::exchange(piece, std::string_view());
  };
  std::string out;
  EXPECT_EQ(fonts::unpack(fonts::Container::gzip, in,
                          [&](std::string_view piece) {
                            out += piece;
                            return true;
                          }),
            fonts::Unpacked::damaged);
}

// A container may hold up to the limit and not a byte more, however it packs it.
TEST(Unpack, WhatAContainerHoldsIsCappedAtTheLimit) {
  const std::string plain(200'000, 'x');
  const std::string packed = stored_gzip(plain);
  EXPECT_EQ(fonts::unpack(packed, plain.size()), std::optional<std::string>(plain));
  EXPECT_FALSE(fonts::unpack(packed, plain.size() - 1));

  const std::string source = packed;
  fonts::ByteSource in = [piece = std::string_view(source)]() mutable {
    return std::exchange(piece, std::string_view());
  };
  EXPECT_EQ(fonts::unpack(
                fonts::Container::gzip, in, [](std::string_view) { return true; }, 1000),
            fonts::Unpacked::too_large);
}

// Output is handed on while it is made, in pieces of bounded size, and input
// is taken a piece at a time: what a run holds does not grow with the data.
TEST(Unpack, StreamsInAndOutInPieces) {
  std::string plain;
  for (int i = 0; i < 20'000; ++i) plain += "row " + std::to_string(i % 97) + "\n";
  const std::string packed = stored_gzip(plain);
  std::size_t at = 0;
  fonts::ByteSource in = [&]() {
    const std::string_view piece = std::string_view(packed).substr(at, 7);
    at += piece.size();
    return piece;
  };
  std::string out;
  std::size_t largest = 0;
  const auto sink = [&](std::string_view piece) {
    largest = std::max(largest, piece.size());
    out += piece;
    return true;
  };
  EXPECT_EQ(fonts::unpack(fonts::Container::gzip, in, sink), fonts::Unpacked::whole);
  EXPECT_EQ(out, plain);
  EXPECT_LT(largest, 128u * 1024);
  EXPECT_GT(plain.size(), 128u * 1024);

  // The same for the zip fixture, whose data is Huffman-coded.
  const std::string zip = fixture_bytes("heavy-zipped.tlf");
  at = 0;
  in = [&]() {
    const std::string_view piece = std::string_view(zip).substr(at, 3);
    at += piece.size();
    return piece;
  };
  out.clear();
  EXPECT_EQ(fonts::unpack(fonts::Container::zip, in, sink), fonts::Unpacked::whole);
  EXPECT_EQ(out, fixture_bytes("heavy.tlf"));
}

TEST(Unpack, ASinkThatSaysStopStopsIt) {
  const std::string packed = stored_gzip(std::string(300'000, 'y'));
  fonts::ByteSource in = [piece = std::string_view(packed)]() mutable {
    return std::exchange(piece, std::string_view());
  };
  int pieces = 0;
  EXPECT_EQ(fonts::unpack(fonts::Container::gzip, in,
                          [&](std::string_view) {
                            ++pieces;
                            return false;
                          }),
            fonts::Unpacked::stopped);
  EXPECT_EQ(pieces, 1);
}

}  // namespace
