// Message text: control characters of every kind shown as codes, stray bytes
// that a terminal could take for a C1 control shown as hex, everything else
// (letters of any script, broken UTF-8 above 0x9F) kept as it is.
#include "core/printable.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Printable, ShowsControlsAsCodes) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"plain FONT-ST.DAT", "plain FONT-ST.DAT"},
      {"x\x1b]0;PWN\a", "xU+001B]0;PWNU+0007"},
      {std::string("a\0b", 3), "aU+0000b"},
      {"tab\there\nand\rthere", "tabU+0009hereU+000AandU+000Dthere"},
      {"del\x7f", "delU+007F"},
      {"c1 \xc2\x80 \xc2\x85 \xc2\x9b", "c1 U+0080 U+0085 U+009B"},
      {"stray \x9b[31m \x80", "stray \\x9B[31m \\x80"},
      {"caf\xc3\xa9 \xe2\x96\x88 \xf0\x9f\x99\x82 \xc2\xa0",
       "caf\xc3\xa9 \xe2\x96\x88 \xf0\x9f\x99\x82 \xc2\xa0"},
      // An overlong ESC and a lead byte without its continuation are no characters.
      {"\xc0\x9b \xe2\x9b!", "\xc0\\x9B \xe2\\x9B!"},
      {"latin-1 \xe9t\xe9", "latin-1 \xe9t\xe9"},
      // A surrogate's bytes are no character either; only 0x80 of them could act.
      {"\xed\xa0\x80", "\xed\xa0\\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::printable(c.text), c.shown) << c.shown;
}

TEST(Printable, KeepsTheLineEndsOfAMessageOfSeveralLines) {
  EXPECT_EQ(core::printable_lines("one\x1b\ntwo\n\nthree\r\n"), "oneU+001B\ntwo\n\nthreeU+000D\n");
  EXPECT_EQ(core::printable_lines(""), "");
}

}  // namespace
