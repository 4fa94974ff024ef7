// The one rule for a font data file's name, which the program's guidance,
// the lister, the glancer and the command line's font search all follow.
#include "core/font_file_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FontFileName, IsFontDashTwoCharactersDotDatInAnyCase) {
  struct Case {
    std::string name;
    bool font;
  };
  const Case cases[] = {
      {"FONT-ST.DAT", true},
      {"font-st.dat", true},
      {"Font-9x.Dat", true},
      {"FONT-ABC.DAT", false},
      {"FONT-S.DAT", false},
      {"FONT-ST.DAT.bak", false},
      {"FONT-ST.TXT", false},
      {"FONTS-T.DAT", false},
      {"FONT-,A.DAT", false},
      {"FONT-\x01"
       "A.DAT",
       false},
      {"FONT-\x7f"
       "A.DAT",
       false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(core::is_font_file_name(c.name), c.font) << c.name;
}

}  // namespace
