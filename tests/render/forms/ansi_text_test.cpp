// The exact escape sequences of a small coloured banner at each depth: one
// only where the colour changes, a reset before each line end.
#include "render/forms/ansi_text.hpp"

#include <gtest/gtest.h>

#include "render/filters/frame.hpp"
#include "render/stage_fixture.hpp"

namespace render::forms {
namespace {

using colour::Depth;
using colour::InkColouring;
using colour::Scheme;

// The parse result is dereferenced unchecked, so the text must be one the parser accepts: the
// tests pass names, #rrggbb values and palette numbers such as 21.
colour::Colour c(const char* text) {
  return *colour::parse_colour(text);
}

// Paints the whole canvas first and hands the painted result to ansi_lines, which appends to out.
// The later tests that use AnsiWriter also cover painting during the writing.
std::string lines(const banner::Canvas& canvas, const Scheme& scheme, Depth depth,
                  std::string_view prefix = "", Text text = Text::utf8) {
  std::string out;
  ansi_lines(colour::paint(canvas, scheme), depth, prefix, text, out);
  return out;
}

TEST(AnsiText, LettersAtEachDepth) {
  // A red, B light green, C red again; the blank between keeps the colour selected.
  const banner::Canvas canvas = stage_test::canvas({"AB C", " B", ""}, {"01.2", ".1"});
  // The digits given with the canvas pick colours by letter number. Letter 2 runs past the two
  // colours and starts the list again, 2 % 2 = 0, which is why C is red like A.
  const Scheme letters = stage_test::scheme(InkColouring::letters, {c("red"), c("light-green")});
  EXPECT_EQ(lines(canvas, letters, Depth::sixteen),
            "\x1b[31mA\x1b[92mB \x1b[31mC\x1b[0m\n"
            " \x1b[92mB\x1b[0m\n"
            "\n");
  // Colours go to the nearest entry of the 6x6x6 cube, whose levels are 0, 95, 135, 175, 215 and
  // 255. Red 170,0,0 becomes level 3,0,0, so 16 + 36*3 = 124; light green 85,255,85 becomes 1,5,1,
  // so 16 + 36 + 30 + 1 = 83.
  EXPECT_EQ(lines(canvas, letters, Depth::palette256),
            "\x1b[38;5;124mA\x1b[38;5;83mB \x1b[38;5;124mC\x1b[0m\n"
            " \x1b[38;5;83mB\x1b[0m\n"
            "\n");
  EXPECT_EQ(lines(canvas, letters, Depth::truecolour),
            "\x1b[38;2;170;0;0mA\x1b[38;2;85;255;85mB \x1b[38;2;170;0;0mC\x1b[0m\n"
            " \x1b[38;2;85;255;85mB\x1b[0m\n"
            "\n");
}

TEST(AnsiText, BackgroundBoxAndInk) {
  const banner::Canvas canvas = stage_test::canvas({"ab", " c"});
  const Scheme yellow_on_blue = stage_test::scheme(InkColouring::plain, {c("yellow")}, c("blue"));
  // Ink and background that change together share one sequence. The second row opens with a blank,
  // which needs only the background, so 44 comes first and the c then adds 93 without repeating
  // 44.
  EXPECT_EQ(lines(canvas, yellow_on_blue, Depth::sixteen),
            "\x1b[93;44mab\x1b[0m\n"
            "\x1b[44m \x1b[93mc\x1b[0m\n");
  EXPECT_EQ(lines(canvas, yellow_on_blue, Depth::truecolour),
            "\x1b[38;2;255;255;85;48;2;0;0;170mab\x1b[0m\n"
            "\x1b[48;2;0;0;170m \x1b[38;2;255;255;85mc\x1b[0m\n");
  // A background alone leaves the ink the terminal's own.
  EXPECT_EQ(lines(stage_test::canvas({"a", ""}), stage_test::scheme(InkColouring::none, {}, c("blue")),
                  Depth::sixteen),
            "\x1b[44ma\x1b[0m\n"
            "\x1b[44m \x1b[0m\n");
}

TEST(AnsiText, ColoursThatLookAlikeAtTheDepthAreOneSequence) {
  // #ff0000 and #ff1010 are both light red among sixteen colours, two colours at 24 bits.
  const banner::Canvas canvas = stage_test::canvas({"AB"});
  const Scheme two = stage_test::scheme(InkColouring::letters, {c("#ff0000"), c("#ff1010")});
  const banner::Canvas lettered = stage_test::canvas({"AB"}, {"01"});
  // The comparison is made on the colour as the depth shows it, not on the colour asked for: both
  // become 91, so nothing is written between A and B.
  EXPECT_EQ(lines(lettered, two, Depth::sixteen), "\x1b[91mAB\x1b[0m\n");
  EXPECT_EQ(lines(lettered, two, Depth::truecolour), "\x1b[38;2;255;0;0mA\x1b[38;2;255;16;16mB\x1b[0m\n");
  // A colour given as a palette number keeps that number at 256 colours instead of being matched
  // to the cube.
  EXPECT_EQ(lines(canvas, stage_test::scheme(InkColouring::plain, {c("1")}), Depth::palette256),
            "\x1b[38;5;1mAB\x1b[0m\n");
}

TEST(AnsiText, PrefixAndCodePage437) {
  const banner::Canvas canvas = stage_test::canvas({"█▀", ""});
  const Scheme red = stage_test::scheme(InkColouring::plain, {c("red")});
  // The prefix stands before the first sequence and so stays uncoloured. On the blank row its
  // trailing space is dropped, and with no colour selected there is no reset either.
  EXPECT_EQ(lines(canvas, red, Depth::sixteen, "// "),
            "// \x1b[31m█▀\x1b[0m\n"
            "//\n");
  // In code page 437 the two blocks are the single bytes DB and DF, where UTF-8 takes three bytes
  // each; the prefix and the sequences do not change.
  EXPECT_EQ(lines(canvas, red, Depth::sixteen, "# ", Text::cp437),
            "# \x1b[31m\xDB\xDF\x1b[0m\n"
            "#\n");
}

TEST(AnsiText, ColouredAsWrittenIsThePaintedBannerWritten) {
  // A framed banner with letters, blanks, a blank row and a placement of two columns.
  const banner::Canvas framed = filters::framed(
      stage_test::canvas({"/\\ ▄█", "", "(_) ▀"}, {"00.11", "", "222.3"}), filters::FrameStyle::twin);
  banner::Canvas placed = framed;
  // Blank rows get the two cells as well, so every row is shifted alike. The 2 passed to paint and
  // to lines below must match this count.
  for (auto& row : placed.rows) row.insert(row.begin(), 2, banner::Cell{});
  const Scheme schemes[] = {
      stage_test::scheme(InkColouring::plain, {c("red")}),
      stage_test::scheme(InkColouring::plain, {c("yellow")}, c("blue")),
      stage_test::scheme(InkColouring::none, {}, c("#102030")),
      stage_test::scheme(InkColouring::gradient, {c("red"), c("21"), c("#00ff80")}),
      stage_test::scheme(InkColouring::gradient, {c("red"), c("blue")}, c("white"),
                         render::colour::GradientDirection::vertical),
      stage_test::scheme(InkColouring::rainbow),
      stage_test::scheme(InkColouring::letters, {c("red"), c("green"), c("blue")}, c("black")),
  };
  // Seven schemes at three depths give 21 comparisons; the trace names the pair that failed.
  for (std::size_t i = 0; i < std::size(schemes); ++i)
    for (const Depth depth : {Depth::sixteen, Depth::palette256, Depth::truecolour}) {
      SCOPED_TRACE(std::to_string(i) + " at depth " + std::to_string(static_cast<int>(depth)));
      colour::Painter painter(schemes[i]);
      AnsiWriter writer(depth, "# ", Text::utf8);
      std::string painted, written;
      // The same painter and writer serve both ways in turn, so the second result must not depend
      // on a colour left selected by the first.
      writer.lines(painter.paint(placed, 2), painted);
      writer.lines(painter, placed, 2, written);
      EXPECT_EQ(written, painted);
      // Equality alone would also hold if both ways wrote plain text, so an escape must be
      // present.
      EXPECT_NE(written.find('\x1b'), std::string::npos);
    }
}

TEST(AnsiText, ARowLongerThanTheWritersBlock) {
  // Three thousand cells of the rainbow at 24 bits: neighbours differ, so a sequence before every one.
  const banner::Canvas canvas = stage_test::canvas({std::string(3000, '#'), "#"});
  colour::Painter painter(stage_test::scheme(InkColouring::rainbow));
  AnsiWriter writer(Depth::truecolour, "", Text::utf8);
  std::string out;
  writer.lines(painter, canvas, 0, out);
  const std::string first_row = out.substr(0, out.find('\n'));
  std::string text;
  std::vector<std::string> sequences;
  // Splits the row into its text and its sequences. A sequence runs from the escape to the first
  // m, as its parameters are only digits and semicolons.
  for (std::size_t at = 0; at < first_row.size();) {
    if (first_row[at] == '\x1b') {
      const std::size_t end = first_row.find('m', at) + 1;
      sequences.push_back(first_row.substr(at, end - at));
      at = end;
    } else {
      text += first_row[at++];
    }
  }
  EXPECT_EQ(text, std::string(3000, '#'));
  // Stops the test on a wrong count, because the checks below index up to 2999.
  ASSERT_EQ(sequences.size(), 3001u);  // a colour for each cell, and the reset
  for (const int x : {0, 1, 1500, 2999})
    EXPECT_EQ(sequences[static_cast<std::size_t>(x)],
              "\x1b[" + colour::sgr_parameters(colour::rainbow_colour(x, 0), Depth::truecolour, false) + "m")
        << x;
  EXPECT_EQ(sequences.back(), "\x1b[0m");
  // The short second row shows that writing goes on correctly after the long one: it sets its own
  // colour again, that of column 0 in row 1.
  EXPECT_EQ(out.substr(out.find('\n') + 1),
            "\x1b[" + colour::sgr_parameters(colour::rainbow_colour(0, 1), Depth::truecolour, false) +
                "m#\x1b[0m\n");
}

}  // namespace
}  // namespace render::forms
