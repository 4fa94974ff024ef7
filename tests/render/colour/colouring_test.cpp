// Colourings as functions of a cell's column, row and letter: gradient end
// points exact and the middle the OKLab midpoint, the rainbow's hues, the
// metal's stops, letters cycling, the background's box, the frame's colour.
#include "render/colour/colouring.hpp"

#include <gtest/gtest.h>

#include "render/filters/frame.hpp"
#include "render/stage_fixture.hpp"

namespace render::colour {
namespace {

Colour c(const char* text) {
  return *parse_colour(text);
}

Scheme gradient(std::vector<Colour> stops, GradientDirection direction = GradientDirection::horizontal) {
  return stage_test::scheme(InkColouring::gradient, std::move(stops), std::nullopt, direction);
}

// The colour of a cell's ink as #rrggbb, "" for none.
std::string ink(const Painted& p, std::size_t x, std::size_t y) {
  const std::int32_t i = p.rows.at(y).at(x).fg;
  return i == kNoColour ? "" : hex(p.table->colours.at(static_cast<std::size_t>(i)).rgb);
}

std::string background(const Painted& p, std::size_t x, std::size_t y) {
  const std::int32_t i = p.rows.at(y).at(x).bg;
  return i == kNoColour ? "" : hex(p.table->colours.at(static_cast<std::size_t>(i)).rgb);
}

TEST(Colouring, GradientEndsExactAndItsMiddleTheOklabMidpoint) {
  // Expected values made apart from this code, from the published OKLab matrices.
  const Painted p = paint(stage_test::canvas({" █████", "  ███"}), gradient({c("#ff0000"), c("#0000ff")}));
  EXPECT_EQ(ink(p, 1, 0), "#ff0000");
  EXPECT_EQ(ink(p, 5, 0), "#0000ff");
  EXPECT_EQ(ink(p, 3, 0), "#8c53a2");
  EXPECT_EQ(ink(p, 3, 1), "#8c53a2");  // a function of the column alone
  EXPECT_EQ(ink(p, 0, 0), "");         // blanks have no ink colour
  const Painted grey = paint(stage_test::canvas({"a-b"}), gradient({c("black"), c("white")}));
  EXPECT_EQ(ink(grey, 1, 0), "#636363");
}

TEST(Colouring, GradientThroughSeveralStopsMeetsEachExactly) {
  const Painted p = paint(stage_test::canvas({"#####"}), gradient({c("red"), c("light-green"), c("21")}));
  EXPECT_EQ(ink(p, 0, 0), "#aa0000");
  EXPECT_EQ(ink(p, 1, 0), "#aa962c");  // half way from red to light green in OKLab
  EXPECT_EQ(ink(p, 2, 0), "#55ff55");
  EXPECT_EQ(ink(p, 4, 0), "#0000ff");
  // A stop given as a palette number keeps it, for the terminal's own entry.
  EXPECT_EQ(p.colour(p.rows[0][4].fg).palette, 21);
}

TEST(Colouring, VerticalGradientRunsFromTheFirstInkRowToTheLast) {
  const Painted p = paint(stage_test::canvas({"", " x", "xxx", "  x", ""}),
                          gradient({c("#ff0000"), c("#0000ff")}, GradientDirection::vertical));
  EXPECT_EQ(ink(p, 1, 1), "#ff0000");
  EXPECT_EQ(ink(p, 0, 2), "#8c53a2");
  EXPECT_EQ(ink(p, 2, 2), "#8c53a2");
  EXPECT_EQ(ink(p, 2, 3), "#0000ff");
}

// Corner to corner, a row weighing two columns: on a box of 5 columns and 3
// rows the far corner is 4 + 2 * 2 = 8 steps from the first; (2, 1) and
// (0, 2) are both 4 steps, half way.
TEST(Colouring, DiagonalGradientRunsFromTheTopLeftCornerToTheBottomRight) {
  const Painted p = paint(stage_test::canvas({"#####", "#####", "#####"}),
                          gradient({c("#ff0000"), c("#0000ff")}, GradientDirection::diagonal));
  EXPECT_EQ(ink(p, 0, 0), "#ff0000");
  EXPECT_EQ(ink(p, 4, 2), "#0000ff");
  EXPECT_EQ(ink(p, 2, 1), "#8c53a2");
  EXPECT_EQ(ink(p, 0, 2), "#8c53a2");
  EXPECT_EQ(ink(p, 4, 0), "#8c53a2");
}

// One colour a banner, the stops in turn, whatever the banner's shape.
TEST(Colouring, PerLineGradientGivesEachBannerTheNextStop) {
  Painter painter(gradient({c("#ff0000"), c("#00ff00"), c("#0000ff")}, GradientDirection::per_line));
  const char* expected[] = {"#ff0000", "#00ff00", "#0000ff", "#ff0000"};
  for (const char* stop : expected) {
    const Painted& p = painter.paint(stage_test::canvas({"##", " ###"}));
    EXPECT_EQ(ink(p, 0, 0), stop);
    EXPECT_EQ(ink(p, 3, 1), stop);
  }
}

TEST(Colouring, OneColumnOfInkTakesTheFirstColour) {
  const Painted p = paint(stage_test::canvas({" |", " |"}), gradient({c("red"), c("blue")}));
  EXPECT_EQ(ink(p, 1, 0), "#aa0000");
  EXPECT_EQ(ink(p, 1, 1), "#aa0000");
}

TEST(Colouring, MetalRunsDarkLightWhiteLightDarkDownTheRows) {
  const Painted p = paint(stage_test::canvas({"#", "#", "#", "#", "#"}), metal());
  const char* expected[] = {"#555555", "#aaaaaa", "#ffffff", "#aaaaaa", "#555555"};
  for (std::size_t y = 0; y < 5; ++y) EXPECT_EQ(ink(p, 0, y), expected[y]) << y;
}

TEST(Colouring, RainbowTurnsOnceInTwentyFourColumnsAndRows) {
  const Painted p = paint(stage_test::canvas({std::string(25, '#'), std::string(25, '#'),
                                              std::string(25, '#'), std::string(25, '#')}),
                          stage_test::scheme(InkColouring::rainbow));
  // Hue 0, 90, 180 and 270 degrees at lightness 0.75 and chroma 0.15.
  EXPECT_EQ(ink(p, 0, 0), "#f982aa");
  EXPECT_EQ(ink(p, 3, 3), "#d3a813");
  EXPECT_EQ(ink(p, 6, 0), "#d3a813");
  EXPECT_EQ(ink(p, 12, 0), "#00ccb2");
  EXPECT_EQ(ink(p, 15, 3), "#89a7ff");
  EXPECT_EQ(ink(p, 24, 0), "#f982aa");
  EXPECT_EQ(rainbow_colour(10, 2).rgb, rainbow_colour(0, 12).rgb);
}

TEST(Colouring, LettersCycleThroughTheListByInputCharacter) {
  // Letter 1 owns the cell it shares with letter 0, as the layout marks it.
  const Painted p = paint(stage_test::canvas({"/\\/\\ |", "\\//\\ |"}, {"0112.3", "0011.3"}),
                          stage_test::scheme(InkColouring::letters, {c("red"), c("green")}));
  EXPECT_EQ(ink(p, 0, 0), "#aa0000");
  EXPECT_EQ(ink(p, 1, 0), "#00aa00");
  EXPECT_EQ(ink(p, 2, 0), "#00aa00");
  EXPECT_EQ(ink(p, 3, 0), "#aa0000");  // letter 2: the list begins again
  EXPECT_EQ(ink(p, 5, 1), "#00aa00");
}

TEST(Colouring, BackgroundFillsTheBoxOfTheWidestRow) {
  const Painted p = paint(stage_test::canvas({"ab  ", "abcd   ", "", " b"}),
                          stage_test::scheme(InkColouring::plain, {c("yellow")}, c("blue")));
  for (std::size_t y = 0; y < 4; ++y) {
    ASSERT_EQ(p.rows[y].size(), 4u) << y;  // padded to the box, trailing blanks past it removed
    for (std::size_t x = 0; x < 4; ++x) EXPECT_EQ(background(p, x, y), "#0000aa");
  }
  EXPECT_EQ(ink(p, 3, 1), "#ffff55");
  EXPECT_EQ(ink(p, 0, 3), "");
}

TEST(Colouring, WithoutBackgroundTrailingBlanksGo) {
  const Painted p =
      paint(stage_test::canvas({"ab  ", "   ", "a"}), stage_test::scheme(InkColouring::plain, {c("red")}));
  EXPECT_EQ(p.rows[0].size(), 2u);
  EXPECT_EQ(p.rows[1].size(), 0u);
  EXPECT_EQ(background(p, 0, 0), "");
}

TEST(Colouring, ProgramColoursAreWhiteOnBlue) {
  const Painted p = paint(stage_test::canvas({"█ █"}), program_colours());
  EXPECT_EQ(ink(p, 0, 0), "#ffffff");
  EXPECT_EQ(background(p, 1, 0), "#0000aa");
}

TEST(Colouring, AFrameTakesTheFirstColourAndLeavesTheGradientToTheBanner) {
  const banner::Canvas framed = filters::framed(stage_test::canvas({"###"}), filters::FrameStyle::single);
  const Painted p = paint(framed, gradient({c("#ff0000"), c("#0000ff")}));
  // ┌─────┐ / │     │ / │ ### │ / │     │ / └─────┘: the banner's ink in columns 2-4.
  EXPECT_EQ(ink(p, 2, 2), "#ff0000");
  EXPECT_EQ(ink(p, 3, 2), "#8c53a2");
  EXPECT_EQ(ink(p, 4, 2), "#0000ff");
  for (const auto& [x, y] : {std::pair{0u, 0u}, {6u, 0u}, {0u, 2u}, {6u, 2u}, {3u, 4u}})
    EXPECT_EQ(ink(p, x, y), "#ff0000") << x << "," << y;
  const Painted rainbow = paint(framed, stage_test::scheme(InkColouring::rainbow));
  EXPECT_EQ(ink(rainbow, 6, 4), "#f982aa");
  const Painted letters = paint(framed, stage_test::scheme(InkColouring::letters, {c("green"), c("red")}));
  EXPECT_EQ(ink(letters, 6, 4), "#00aa00");
}

TEST(Colouring, ThePlacementBeforeABannerIsOutsideItsBox) {
  // Three columns of placement before a banner two wide.
  const banner::Canvas placed = stage_test::canvas({"   ab", "", "    b"});
  const Painted p = paint(placed, stage_test::scheme(InkColouring::plain, {c("red")}, c("blue")), 3);
  ASSERT_EQ(p.rows[1].size(), 5u);
  for (std::size_t y = 0; y < 3; ++y)
    for (std::size_t x = 0; x < 5; ++x) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      EXPECT_EQ(background(p, x, y), x < 3 ? "" : "#0000aa");
    }
  // The rainbow's columns count from the banner's first; a gradient runs over its ink alone.
  const banner::Canvas row = stage_test::canvas({"  ##"});
  EXPECT_EQ(ink(paint(row, stage_test::scheme(InkColouring::rainbow), 2), 2, 0), "#f982aa");
  const Painted graded = paint(row, gradient({c("#ff0000"), c("#0000ff")}), 2);
  EXPECT_EQ(ink(graded, 2, 0), "#ff0000");
  EXPECT_EQ(ink(graded, 3, 0), "#0000ff");
}

}  // namespace
}  // namespace render::colour
