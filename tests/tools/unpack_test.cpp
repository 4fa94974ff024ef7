// Unpacking font sources: gzip and zip containers around deflate data (fixed
// and dynamic Huffman blocks, stored blocks), and damaged data refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fixture_fonts.hpp"
#include "inflate.hpp"

namespace {

std::string file_bytes(const std::string& name) {
  std::ifstream in(fontsmith_tests::fixture(name), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Unpack, ContainersGiveTheirContents) {
  struct Case {
    const char* packed;
    const char* plain;
  };
  for (const Case& c : {Case{"tiny.psf.gz", "tiny.psf"}, Case{"heavy-zipped.tlf", "heavy.tlf"},
                        Case{"tiny.flf", "tiny.flf"}}) {
    SCOPED_TRACE(c.packed);
    auto unpacked = fontsmith::unpack(file_bytes(c.packed));
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(*unpacked, file_bytes(c.plain));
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
  for (const Case& c : cases) EXPECT_EQ(fontsmith::inflate(c.deflated), std::optional<std::string>(c.plain));
}

TEST(Unpack, DamagedDataIsRefused) {
  std::string zip = file_bytes("heavy-zipped.tlf");
  std::string gz = file_bytes("tiny.psf.gz");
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
    auto out = d.container ? fontsmith::unpack(d.bytes) : fontsmith::inflate(d.bytes);
    EXPECT_FALSE(out) << ::testing::PrintToString(d.bytes);
  }
}

}  // namespace
