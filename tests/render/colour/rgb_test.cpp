// The three written forms of a colour, the sixteen names with their VGA
// values, and lists of colours for gradients and letters.
#include "render/colour/rgb.hpp"

#include <gtest/gtest.h>

namespace render::colour {
namespace {

// The position in both arrays is the colour's index in pc_colours(), so names and values must stay
// in the same order. That order puts blue at 1 and red at 4, while the palette numbers of the next
// test have them the other way round: "1" is #aa0000 and "4" is #0000aa.
TEST(ColourForms, SixteenNamesHaveTheirVgaValues) {
  const char* expected[] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                            "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff",
                            "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};
  const char* names[] = {"black",     "blue",          "green",     "cyan",       "red",         "magenta",
                         "brown",     "light-grey",    "dark-grey", "light-blue", "light-green", "light-cyan",
                         "light-red", "light-magenta", "yellow",    "white"};
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(pc_colours()[static_cast<std::size_t>(i)].name, names[i]);
    const auto c = parse_colour(names[i]);
    ASSERT_TRUE(c);
    EXPECT_EQ(hex(c->rgb), expected[i]);
    // A name carries no palette number, even where a number gives the same value: "blue" and "4"
    // are both #0000aa, but only "4" keeps a palette entry.
    EXPECT_FALSE(c->palette);
  }
}

TEST(ColourForms, EachFormReadsAndOthersAreRefused) {
  struct Case {
    const char* text;
    const char* rgb;  // nullptr: not a colour
    int palette;      // -1: none
  };
  // From 16 on, the values follow the 6x6x6 cube, 16 + 36r + 6g + b: 196 is 16 + 36 * 5, pure red.
  // Greys start at 232 with level 8 and rise by 10, so 255 is 8 + 23 * 10 = 238, or #ee. "123456"
  // lacks its # and is too large for a palette number.
  const Case cases[] = {
      {"Light-Grey", "#aaaaaa", -1}, {"light-gray", "#aaaaaa", -1}, {"DARK-GRAY", "#555555", -1},
      {"#1a2B3c", "#1a2b3c", -1},    {"0", "#000000", 0},           {"1", "#aa0000", 1},
      {"4", "#0000aa", 4},           {"9", "#ff5555", 9},           {"16", "#000000", 16},
      {"21", "#0000ff", 21},         {"196", "#ff0000", 196},       {"231", "#ffffff", 231},
      {"232", "#080808", 232},       {"255", "#eeeeee", 255},       {"256", nullptr, -1},
      {"-1", nullptr, -1},           {"+3", nullptr, -1},           {"12a", nullptr, -1},
      {"#12345", nullptr, -1},       {"#1234567", nullptr, -1},     {"#gg0000", nullptr, -1},
      {"123456", nullptr, -1},       {"pink", nullptr, -1},         {"", nullptr, -1},
      {"light grey", nullptr, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto colour = parse_colour(c.text);
    if (!c.rgb) {
      EXPECT_FALSE(colour);
      continue;
    }
    ASSERT_TRUE(colour);
    EXPECT_EQ(hex(colour->rgb), c.rgb);
    // The sentinel is -1 because 0 is itself a palette number.
    EXPECT_EQ(colour->palette.value_or(-1), c.palette);
  }
}

TEST(ColourForms, ListsNeedEnoughColoursAndNameTheBadOne) {
  const ColourList good = parse_colour_list("red,#00ff00,21", 2);
  EXPECT_EQ(good.error, "");
  ASSERT_EQ(good.colours.size(), 3u);
  EXPECT_EQ(hex(good.colours[1].rgb), "#00ff00");
  EXPECT_EQ(parse_colour_list("red", 2).error, "at least 2 colours are needed");
  EXPECT_EQ(parse_colour_list("red", 1).error, "");
  EXPECT_EQ(parse_colour_list("red,,blue", 2).error, "'' is not a colour");
  EXPECT_EQ(parse_colour_list("red,bleu", 2).error, "'bleu' is not a colour");
  // A trailing comma leaves an empty last entry, which is reported instead of the shortage of
  // colours.
  EXPECT_EQ(parse_colour_list("red,", 2).error, "'' is not a colour");
}

}  // namespace
}  // namespace render::colour
