// The four frames around a fixture banner, what a frame keeps of it, and
// the rows of a font it holds.
#include "render/filters/frame.hpp"

#include <gtest/gtest.h>

#include "render/filters/filters.hpp"
#include "render/stage_fixture.hpp"

namespace render::filters {
namespace {

TEST(Frames, TheFourStylesAroundABanner) {
  // Rows of different lengths, trailing blanks that are not part of the box.
  const banner::Canvas banner = stage_test::canvas({"/\\  ", "\\/\\/", "", " |   "});
  struct Case {
    const char* name;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"single",
       {"┌──────┐", "│      │", "│ /\\   │", "│ \\/\\/ │", "│      │", "│  |   │", "│      │", "└──────┘"}},
      {"double",
       {"╔══════╗", "║      ║", "║ /\\   ║", "║ \\/\\/ ║", "║      ║", "║  |   ║", "║      ║", "╚══════╝"}},
      {"rounded",
       {"╭──────╮", "│      │", "│ /\\   │", "│ \\/\\/ │", "│      │", "│  |   │", "│      │", "╰──────╯"}},
      {"heavy",
       {"┏━━━━━━┓", "┃      ┃", "┃ /\\   ┃", "┃ \\/\\/ ┃", "┃      ┃", "┃  |   ┃", "┃      ┃", "┗━━━━━━┛"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto style = parse_frame_style(c.name);
    ASSERT_TRUE(style);
    const banner::Canvas out = framed(banner, *style);
    EXPECT_EQ(stage_test::rows_of(out), c.rows);
  }
  EXPECT_FALSE(parse_frame_style("Single"));
  EXPECT_FALSE(parse_frame_style("bold"));
}

TEST(Frames, LettersStayAndTheFrameIsMarkedAsTheFrame) {
  const banner::Canvas out = framed(stage_test::canvas({"ab"}, {"01"}), FrameStyle::single);
  ASSERT_EQ(out.rows.size(), 5u);
  EXPECT_EQ(out.rows[2][2].letter, 0);
  EXPECT_EQ(out.rows[2][3].letter, 1);
  EXPECT_EQ(out.rows[2][1].letter, banner::Cell::kNoLetter);  // the blank column inside
  for (const auto& cell : out.rows[1]) EXPECT_TRUE(cell.letter == banner::Cell::kFrame || cell.ch == U' ');
  for (const auto& cell : out.rows[0]) EXPECT_EQ(cell.letter, banner::Cell::kFrame);
  EXPECT_EQ(out.rows[2][0].letter, banner::Cell::kFrame);
  EXPECT_EQ(out.rows[2][5].letter, banner::Cell::kFrame);
}

TEST(Frames, AnEmptyBannerAndAFrameInAFrame) {
  // Nothing inked: only the blank row above and the one below.
  EXPECT_EQ(stage_test::rows_of(framed(stage_test::canvas({"", "", ""}), FrameStyle::twin)),
            (std::vector<std::string>{"╔══╗", "║  ║", "║  ║", "╚══╝"}));
  const banner::Canvas twice =
      framed(framed(stage_test::canvas({"", "x", ""}), FrameStyle::single), FrameStyle::heavy);
  EXPECT_EQ(stage_test::rows_of(twice),
            (std::vector<std::string>{"┏━━━━━━━┓", "┃       ┃", "┃ ┌───┐ ┃", "┃ │   │ ┃", "┃ │ x │ ┃",
                                      "┃ │   │ ┃", "┃ └───┘ ┃", "┃       ┃", "┗━━━━━━━┛"}));
}

TEST(Frames, HoldTheFontsInkRowsWidenedToTheBannersInk) {
  // A font of five rows that inks rows 1 to 3: the banner's own blank rows
  // 1 and 3 stay inside, rows 0 and 4 go; ink outside them stays too.
  const InkRows font{1, 3, 5};
  struct Case {
    const char* name;
    std::vector<std::string> banner;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"the font's rows",
       {"", "", "x", "", ""},
       {"┌───┐", "│   │", "│   │", "│ x │", "│   │", "│   │", "└───┘"}},
      {"nothing inked", {"", "", "", "", ""}, {"┌──┐", "│  │", "│  │", "│  │", "│  │", "│  │", "└──┘"}},
      {"ink above",
       {"'", "", "x", "", ""},
       {"┌───┐", "│   │", "│ ' │", "│   │", "│ x │", "│   │", "│   │", "└───┘"}},
      {"ink below",
       {"", "", "x", "", ","},
       {"┌───┐", "│   │", "│   │", "│ x │", "│   │", "│ , │", "│   │", "└───┘"}},
      // Two lines: the first one's top rows, the last one's bottom rows.
      {"two lines",
       {"", "", "x", "", "", "", "", "y", "", ""},
       {"┌───┐", "│   │", "│   │", "│ x │", "│   │", "│   │", "│   │", "│   │", "│ y │", "│   │", "│   │",
        "└───┘"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(stage_test::rows_of(framed(stage_test::canvas(c.banner), FrameStyle::single, font)), c.rows);
  }
  // Upside down, the font's rows are turned over with the banner: a font
  // inking rows 0 to 2 of five, flopped, inks rows 2 to 4.
  const std::vector<std::string> flopped = stage_test::rows_of(filtered(
      stage_test::canvas({"", "x", "", "", ""}), {Mirror::flop, FrameStyle::single}, InkRows{0, 2, 5}));
  EXPECT_EQ(flopped,
            (std::vector<std::string>{"┌───┐", "│   │", "│   │", "│ x │", "│   │", "│   │", "└───┘"}));
}

TEST(Frames, AFontsInkRowsAreThoseOfItsPrintableAscii) {
  fonts::FigFont font;
  font.height = 6;
  font.set_glyph(U' ', fonts::FigGlyph{U"  ", U"  ", U"  ", U"  ", U"  ", U"  "});
  // Row 0 inked only by a character past ASCII, row 5 only by hardblanks.
  font.set_glyph(U'a', fonts::FigGlyph{U"  ", U"  ", U"a ", U"  ", U"  ", U"\uFFFF "});
  font.set_glyph(U'g', fonts::FigGlyph{U"  ", U"  ", U"  ", U"g ", U"g ", U"  "});
  font.set_glyph(U'~', fonts::FigGlyph{U"  ", U"~ ", U"  ", U"  ", U"  ", U"  "});
  font.set_glyph(U'\u00C9', fonts::FigGlyph{U"' ", U"  ", U"E ", U"  ", U"  ", U"  "});
  const std::optional<InkRows> rows = ink_rows(font);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->top, 1);
  EXPECT_EQ(rows->bottom, 4);
  EXPECT_EQ(rows->height, 6);
  fonts::FigFont blank;
  blank.height = 2;
  blank.set_glyph(U'!', fonts::FigGlyph{U"  ", U"  "});
  EXPECT_FALSE(ink_rows(blank));
}

}  // namespace
}  // namespace render::filters
