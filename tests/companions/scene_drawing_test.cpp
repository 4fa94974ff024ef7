// Frames of the demonstration's scenes: where the lines stand and in which
// colours, still, scrolling and cycling, with and without their font.
#include "ornate/scene_drawing.hpp"

#include <gtest/gtest.h>

#include "support/screen_check.hpp"

namespace {

using testing_support::has_text;

// A font in slot 1 where A is two columns wide and B three, all six rows.
fonts::GlyphTable two_letter_font() {
  fonts::GlyphTable table;
  for (int row = 1; row <= 6; ++row) {
    table.set(1, 'A', row, "A" + std::to_string(row));
    table.set(1, 'B', row, "bb" + std::to_string(row));
  }
  return table;
}

ornate::Scene scene_of(ornate::Effect effect, std::vector<int> colours, int lines = 1) {
  ornate::Scene scene;
  scene.effect = effect;
  scene.colours = std::move(colours);
  scene.background = 1;
  scene.seconds = 4;
  scene.lines.assign(static_cast<std::size_t>(lines), "AB");
  return scene;
}

TEST(SceneDrawing, BannerPutsPicturesSideBySideUncut) {
  const auto table = two_letter_font();
  const auto picture = ornate::banner_picture(table, 1, "ABA?");  // ? has no picture
  ASSERT_EQ(picture.rows.size(), 6u);
  EXPECT_EQ(picture.rows[0], "A1bb1A1");
  EXPECT_EQ(picture.rows[5], "A6bb6A6");
  EXPECT_EQ(picture.width, 7);

  const auto wide = ornate::banner_picture(table, 1, std::string(40, 'B'));
  EXPECT_EQ(wide.width, 120);  // wider than the screen: the scroll effect needs all of it
}

TEST(SceneDrawing, StillLinesAreCentredInTheirColours) {
  const auto table = two_letter_font();
  const auto scene = scene_of(ornate::Effect::still, {14, 12}, 2);
  const std::vector<ornate::Picture> pictures{ornate::banner_picture(table, 1, "AB"),
                                              ornate::plain_picture("PLAIN")};
  core::TextScreen screen;
  ornate::draw_scene(screen, scene, pictures, 1.0);
  // 6 banner rows, a blank row and one plain row: 8 rows from row 9; the
  // banner is 5 columns wide from column 38, the plain text from column 38.
  EXPECT_TRUE(has_text(screen, 9, 38, "A1bb1", 14, 1)) << testing_support::dump(screen);
  EXPECT_TRUE(has_text(screen, 14, 38, "A6bb6", 14, 1));
  EXPECT_TRUE(has_text(screen, 16, 38, "PLAIN", 12, 1));
  EXPECT_TRUE(has_text(screen, 1, 1, "  ", -1, 1));  // the whole screen takes the background
  EXPECT_TRUE(has_text(screen, 25, 79, "  ", -1, 1));
}

TEST(SceneDrawing, ScrollEntersRightAndLeavesLeft) {
  const auto table = two_letter_font();
  const auto scene = scene_of(ornate::Effect::scroll, {10});
  const std::vector<ornate::Picture> pictures{ornate::banner_picture(table, 1, "AB")};

  EXPECT_EQ(ornate::scroll_column(5, 5, 0.0), 81);
  EXPECT_EQ(ornate::scroll_column(5, 5, 1.0), -4);
  EXPECT_EQ(ornate::scroll_column(9, 5, 0.0), 83);  // centred under a wider line

  core::TextScreen screen;
  ornate::draw_scene(screen, scene, pictures, 0.0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen.row_text(row), std::string(80, ' '));

  // Halfway, the picture has travelled 43 columns: it starts at column 38.
  ornate::draw_scene(screen, scene, pictures, 2.0);
  EXPECT_TRUE(has_text(screen, 10, 38, "A1bb1", 10, 1)) << testing_support::dump(screen);

  // Cut at the left edge: only the end of the picture shows.
  ornate::draw_scene(screen, scene, pictures, 3.9);
  EXPECT_EQ(screen.row_text(10).substr(0, 3), "b1 ");
}

TEST(SceneDrawing, CycleTurnsTheColoursLineByLine) {
  const auto scene = scene_of(ornate::Effect::cycle, {13, 14, 11}, 2);
  const std::vector<ornate::Picture> pictures{ornate::plain_picture("ONE"), ornate::plain_picture("TWO")};
  const struct {
    double elapsed;
    int first, second;
  } steps[] = {{0.0, 13, 14},
               {ornate::kCycleStep * 0.5, 13, 14},
               {ornate::kCycleStep, 14, 11},
               {ornate::kCycleStep * 2, 11, 13},
               {ornate::kCycleStep * 3, 13, 14}};
  core::TextScreen screen;
  for (const auto& step : steps) {
    ornate::draw_scene(screen, scene, pictures, step.elapsed);
    EXPECT_TRUE(has_text(screen, 12, 39, "ONE", step.first, 1)) << step.elapsed;
    EXPECT_TRUE(has_text(screen, 14, 39, "TWO", step.second, 1)) << step.elapsed;
  }
}

TEST(SceneDrawing, PicturesWiderThanTheScreenAreCutNotWrapped) {
  const auto table = two_letter_font();
  const auto scene = scene_of(ornate::Effect::still, {15});
  const std::vector<ornate::Picture> pictures{ornate::banner_picture(table, 1, std::string(30, 'B'))};
  core::TextScreen screen;
  ornate::draw_scene(screen, scene, pictures, 0.0);
  EXPECT_EQ(screen.row_text(10).substr(77), "1bb");  // column 80 holds the 80th character
  EXPECT_EQ(screen.row_text(11).substr(0, 3), "bb2");
  EXPECT_EQ(screen.row_text(16), std::string(80, ' '));  // nothing wrapped below the banner
}

}  // namespace
