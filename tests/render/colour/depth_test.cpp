// The terminal's depth from its environment, and each colour as the exact
// parameters of its escape sequence at each depth.
#include "render/colour/depth.hpp"

#include <gtest/gtest.h>

namespace render::colour {
namespace {

TEST(ColourDepth, FromTheEnvironment) {
  struct Case {
    const char* colorterm;
    const char* term;
    Depth depth;
  };
  const Case cases[] = {
      {"truecolor", "xterm", Depth::truecolour},
      {"24bit", "", Depth::truecolour},
      {"truecolor", "xterm-256color", Depth::truecolour},
      {"", "xterm-256color", Depth::palette256},
      {"", "tmux-256color", Depth::palette256},
      {"yes", "screen-256color", Depth::palette256},
      {"", "xterm", Depth::sixteen},
      {"", "linux", Depth::sixteen},
      {"", "xterm-256colors", Depth::sixteen},
      {"TRUECOLOR", "", Depth::sixteen},
      {"", "", Depth::sixteen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.colorterm) + " / " + c.term);
    EXPECT_EQ(depth_of(c.colorterm, c.term), c.depth);
  }
  EXPECT_EQ(parse_depth("16"), Depth::sixteen);
  EXPECT_EQ(parse_depth("256"), Depth::palette256);
  EXPECT_EQ(parse_depth("24"), Depth::truecolour);
  EXPECT_FALSE(parse_depth("8"));
  EXPECT_FALSE(parse_depth("truecolor"));
}

TEST(ColourDepth, NamedColoursAreTheirOwnOfTheSixteen) {
  // The terminal's order: black red green brown blue magenta cyan grey, then the bright ones.
  const int terminal_number[] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) {
    SCOPED_TRACE(pc);
    EXPECT_EQ(nearest_of_16(pc_colour(pc).rgb), terminal_number[pc]);
  }
}

TEST(ColourDepth, SequenceParametersAtEachDepth) {
  struct Case {
    const char* colour;
    Depth depth;
    bool background;
    const char* parameters;
  };
  const Case cases[] = {
      {"red", Depth::sixteen, false, "31"},
      {"light-red", Depth::sixteen, false, "91"},
      {"blue", Depth::sixteen, true, "44"},
      {"white", Depth::sixteen, true, "107"},
      {"#ff8000", Depth::sixteen, false, "91"},  // nearest in OKLab: light red
      {"4", Depth::sixteen, false, "34"},        // a palette number below 16 is kept
      {"12", Depth::sixteen, true, "104"},
      {"196", Depth::sixteen, false, "91"},
      {"red", Depth::palette256, false, "38;5;124"},
      {"#0000aa", Depth::palette256, true, "48;5;19"},
      {"#ff8000", Depth::palette256, false, "38;5;208"},
      {"#808080", Depth::palette256, false, "38;5;244"},
      {"3", Depth::palette256, false, "38;5;3"},  // the terminal's own entry, as asked
      {"21", Depth::palette256, true, "48;5;21"},
      {"brown", Depth::truecolour, false, "38;2;170;85;0"},
      {"#0a0b0c", Depth::truecolour, true, "48;2;10;11;12"},
      {"1", Depth::truecolour, false, "38;2;170;0;0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    const auto colour = parse_colour(c.colour);
    ASSERT_TRUE(colour);
    EXPECT_EQ(sgr_parameters(*colour, c.depth, c.background), c.parameters);
  }
}

TEST(ColourDepth, TheCubeNeverMapsToTheThemeColours) {
  for (int r = 0; r < 256; r += 51)
    for (int g = 0; g < 256; g += 51)
      for (int b = 0; b < 256; b += 51) {
        const int n = nearest_of_256(
            Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)});
        EXPECT_GE(n, 16);
        EXPECT_LE(n, 255);
      }
  // Entries of the cube and the greys map to themselves.
  for (const int n : {16, 21, 124, 208, 231, 232, 244, 255}) EXPECT_EQ(nearest_of_256(xterm_rgb(n)), n);
}

}  // namespace
}  // namespace render::colour
