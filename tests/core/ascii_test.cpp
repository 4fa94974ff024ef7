// ASCII letter case: a-z and A-Z change, code page 437 letters above 127 never do.
#include "core/ascii.hpp"

#include <gtest/gtest.h>

#include "core/cp437.hpp"

namespace {

TEST(Ascii, ChangesOnlyAsciiLetters) {
  EXPECT_EQ(core::ascii_upper("font-st.dat"), "FONT-ST.DAT");
  EXPECT_EQ(core::ascii_lower("FONT-St.DAT"), "font-st.dat");
  const std::string accented = core::cp437("ÄÖÜ äöü é");
  EXPECT_EQ(core::ascii_upper(accented), accented);
  EXPECT_EQ(core::ascii_lower(accented), accented);
  EXPECT_EQ(core::ascii_upper("@[`{"), "@[`{");  // the neighbours of the letters
  EXPECT_EQ(core::ascii_lower("@[`{"), "@[`{");
}

TEST(Ascii, EqualIgnoringCase) {
  EXPECT_TRUE(core::equal_ignoring_case("Font-ST.dat", "FONT-st.DAT"));
  EXPECT_TRUE(core::equal_ignoring_case("", ""));
  EXPECT_FALSE(core::equal_ignoring_case("FONT", "FONTS"));
  EXPECT_FALSE(core::equal_ignoring_case("@", "`"));  // 0x40 and 0x60 are not a letter pair
  EXPECT_FALSE(core::equal_ignoring_case(core::cp437("ä"), core::cp437("Ä")));
}

}  // namespace
