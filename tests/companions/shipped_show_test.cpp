// The show shipped with the fonts: it reads without a fault, every scene has
// its font among the bundled ones, and it lasts about half a minute.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fonts/font_loading.hpp"
#include "fonts/glyph_table.hpp"
#include "ornate/scene_drawing.hpp"
#include "ornate/show_file.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

TEST(ShippedShow, PlaysWithTheBundledFonts) {
  const fs::path fonts_dir = testing_support::source_dir() / "fonts";
  std::ifstream in(fonts_dir / "GLYPHS.PAK", std::ios::binary);
  ASSERT_TRUE(in) << "fonts/GLYPHS.PAK is missing";
  std::ostringstream text;
  text << in.rdbuf();

  const auto reading = ornate::read_show(text.str());
  ASSERT_TRUE(reading.show) << "line " << reading.fault.line << ": " << reading.fault.reason;
  double seconds = 0;
  for (const auto& scene : reading.show->scenes) {
    seconds += scene.seconds;
    if (scene.font.empty()) continue;
    fonts::GlyphTable table;
    ASSERT_TRUE(fonts::load_font_file(table, 1, fonts_dir / (scene.font + ".DAT"))) << scene.font;
    // Every line has a picture in its font, and a still one fits the screen.
    for (const auto& line : scene.lines) {
      if (line.empty()) continue;
      const auto picture = ornate::banner_picture(table, 1, line);
      EXPECT_GT(picture.width, 0) << scene.font << ": " << line;
      if (scene.effect != ornate::Effect::scroll) {
        EXPECT_LE(picture.width, 80) << scene.font << ": " << line;
      }
    }
  }
  EXPECT_GE(seconds, 20.0);
  EXPECT_LE(seconds, 45.0);
}

}  // namespace
