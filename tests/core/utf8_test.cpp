// The UTF-8 decoder: every well-formed length, each kind of bad sequence with
// how many bytes it takes, a cut tail told apart from bad bytes, and the
// Latin-1 reading of what is not UTF-8.
#include "core/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::Utf8Status;

TEST(Utf8Decoder, DecodesOneStepAsTheTableSays) {
  const struct {
    std::string bytes;
    Utf8Status status;
    char32_t ch;
    std::size_t length;
  } cases[] = {
      {"A", Utf8Status::ok, U'A', 1},
      {std::string("\0", 1), Utf8Status::ok, 0, 1},
      {"\xc2\x80", Utf8Status::ok, 0x80, 2},
      {"\xdf\xbf", Utf8Status::ok, 0x7FF, 2},
      {"\xe0\xa0\x80", Utf8Status::ok, 0x800, 3},
      {"\xe2\x96\x88!", Utf8Status::ok, 0x2588, 3},
      {"\xed\x9f\xbf", Utf8Status::ok, 0xD7FF, 3},
      {"\xee\x80\x80", Utf8Status::ok, 0xE000, 3},
      {"\xef\xbf\xbf", Utf8Status::ok, 0xFFFF, 3},
      {"\xf0\x90\x80\x80", Utf8Status::ok, 0x10000, 4},
      {"\xf4\x8f\xbf\xbf", Utf8Status::ok, 0x10FFFF, 4},
      // Cut tails: what is there may yet become a character.
      {"\xc3", Utf8Status::incomplete, 0xC3, 1},
      {"\xe2\x96", Utf8Status::incomplete, 0xE2, 2},
      {"\xf0\x9f\x99", Utf8Status::incomplete, 0xF0, 3},
      // Bytes that start nothing.
      {"\x80", Utf8Status::invalid, 0x80, 1},
      {"\xbf\x80", Utf8Status::invalid, 0xBF, 1},
      {"\xf5\x80\x80\x80", Utf8Status::invalid, 0xF5, 1},
      {"\xff", Utf8Status::invalid, 0xFF, 1},
      // Overlong forms, even cut ones, are invalid at once, with their continuations.
      {"\xc0\x80", Utf8Status::invalid, 0xC0, 1},
      {"\xc1\xbf", Utf8Status::invalid, 0xC1, 1},
      {"\xe0\x80\xa3", Utf8Status::invalid, 0xE0, 3},
      {"\xe0\x9f", Utf8Status::invalid, 0xE0, 2},
      {"\xf0\x8f\xbf\xbf", Utf8Status::invalid, 0xF0, 4},
      // Surrogates and past U+10FFFF.
      {"\xed\xa0\x80", Utf8Status::invalid, 0xED, 3},
      {"\xed\xbf\xbf", Utf8Status::invalid, 0xED, 3},
      {"\xf4\x90\x80\x80", Utf8Status::invalid, 0xF4, 4},
      // A lead whose continuation stops early takes the bytes before the break.
      {"\xe2\x96"
       "A",
       Utf8Status::invalid, 0xE2, 2},
      {"\xc3"
       "A",
       Utf8Status::invalid, 0xC3, 1},
  };
  for (const auto& c : cases) {
    const core::Utf8Step step = core::next_code_point(c.bytes, 0);
    EXPECT_EQ(step.status, c.status) << testing::PrintToString(c.bytes);
    EXPECT_EQ(static_cast<unsigned>(step.ch), static_cast<unsigned>(c.ch)) << testing::PrintToString(c.bytes);
    EXPECT_EQ(step.length, c.length) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8Decoder, Latin1FallbackReadsEachBadByteAsItself) {
  const struct {
    std::string bytes;
    std::u32string read;
  } cases[] = {
      {"caf\xc3\xa9", U"caf\u00e9"},           {"caf\xe9", U"caf\u00e9"},
      {"\xc0\x80", U"\u00c0\u0080"},            // an overlong NUL is no NUL
      {"\xed\xa0\x80", U"\u00ed\u00a0\u0080"},  // nor a surrogate a character
      {"\xe2\x96", U"\u00e2\u0096"},            // a cut tail at the end of all
  };
  for (const auto& c : cases) {
    std::u32string read;
    for (std::size_t pos = 0; pos < c.bytes.size();) read += core::next_utf8(c.bytes, pos);
    EXPECT_EQ(read, c.read) << testing::PrintToString(c.bytes);
    const core::Utf8Step first = core::next_code_point(c.bytes, 0, core::Utf8Fallback::latin1);
    EXPECT_EQ(first.status, Utf8Status::ok);
  }
}

TEST(Utf8Decoder, WholeTextsAndCutTails) {
  EXPECT_TRUE(core::is_utf8(""));
  EXPECT_TRUE(core::is_utf8("plain \xe2\x96\x88 \xf0\x9f\x99\x82"));
  EXPECT_FALSE(core::is_utf8("caf\xe9"));
  EXPECT_FALSE(core::is_utf8("ends \xe2\x96"));
  EXPECT_TRUE(core::is_utf8("ends \xe2\x96", true));
  EXPECT_FALSE(core::is_utf8("bad \xe0\x80 then cut \xe2", true));
  EXPECT_FALSE(core::is_utf8("\xe2\x96 inside", true));
}

}  // namespace
