// Unpacking fonts: gzip and zip containers around deflate data (fixed and
// dynamic Huffman blocks, stored blocks), damaged data refused, a limit on
// what a container may hold, and the output handed on in pieces of bounded size.
#include "fonts/unpack.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>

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
  return out + std::string(8, '\0');  // checksum and size, not checked
}

TEST(Unpack, ContainersGiveTheirContents) {
  struct Case {
    const char* packed;
    const char* plain;
  };
  for (const Case& c : {Case{"tiny.psf.gz", "tiny.psf"}, Case{"heavy-zipped.tlf", "heavy.tlf"},
                        Case{"tiny.flf", "tiny.flf"}}) {
    SCOPED_TRACE(c.packed);
    auto unpacked = fonts::unpack(fixture_bytes(c.packed));
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(*unpacked, fixture_bytes(c.plain));
  }
}

TEST(Unpack, StoredBlocksAndBackReferences) {
  struct Case {
    std::string deflated;
    std::string plain;
  };
  const Case cases[] = {
      // A last stored block of three bytes.
      {std::string("\x01\x03\x00\xfc\xff"
                   "abc",
                   8),
       "abc"},
      // Fixed Huffman: "a", then a copy of length 3 at distance 1.
      {std::string("\x4b\x04\x02\x00", 4), "aaaa"},
  };
  for (const Case& c : cases) EXPECT_EQ(fonts::inflate(c.deflated, 100), std::optional<std::string>(c.plain));
}

TEST(Unpack, DamagedDataIsRefused) {
  std::string zip = fixture_bytes("heavy-zipped.tlf");
  std::string gz = fixture_bytes("tiny.psf.gz");
  struct Case {
    std::string bytes;
    bool container;  // a gzip or zip file, not bare deflate data
  };
  const Case damaged[] = {
      {zip.substr(0, zip.size() / 2), true},  // cut short
      {gz.substr(0, 12), true},               // header only
      {std::string("\x01\x03\x00\x00\x00"
                   "abc",
                   8),
       false},                                      // stored length check wrong
      {std::string("\x07", 1), false},              // reserved block type
      {std::string("\x4b\x04\x12\x00", 4), false},  // copy from before the start
  };
  for (const Case& d : damaged) {
    auto out = d.container ? fonts::unpack(d.bytes) : fonts::inflate(d.bytes, 1 << 20);
    EXPECT_FALSE(out) << ::testing::PrintToString(d.bytes);
  }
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
