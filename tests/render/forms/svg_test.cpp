// The SVG picture: valid XML; rendered by rsvg-convert, ink exactly in the
// cells that hold ink, for a block font and a line-art font; block, shade and
// box-line shapes where they belong; the colour asked for at an ink cell's centre.
#include "render/forms/svg.hpp"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "render/stage_fixture.hpp"
#include "support/temp_dir.hpp"

namespace render::forms {
namespace {

using colour::InkColouring;
using stage_test::colour;
using stage_test::scheme;

constexpr int kCellWidth = 10, kCellHeight = 20;  // pixels

// Drawn as a block font draws: halves, quadrants and shades.
const std::vector<std::string> kBlocks = {"▄█▀▀█▄  ░▒▓", "▀██▄▄   ▐▌", "▄  ▀██ ▖▝", "▀█▄▄█▀", ""};
// Drawn as a line-art font draws, with single, double and rounded box lines.
const std::vector<std::string> kLineArt = {" _   _  ╔══ ║ ║", "| |_| | ╠═  ║ ║", "|  _  | ║   ╚═╝",
                                           "|_| |_| ╭─┬╮ ╱&<"};

std::string svg_of(const std::vector<colour::Painted>& banners) {
  SvgPicture picture;
  for (const auto& b : banners) picture.add(b);
  std::string svg;
  picture.finish([&svg](std::string_view piece) { svg += piece; });
  return svg;
}

struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
  Pixel at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
  // The most opaque pixel inside a part of a cell.
  int most_ink(int cx, int cy, int inset) const {
    int most = 0;
    for (int y = cy * kCellHeight + inset; y < (cy + 1) * kCellHeight - inset; ++y)
      for (int x = cx * kCellWidth + inset; x < (cx + 1) * kCellWidth - inset; ++x)
        most = std::max(most, at(x, y).a);
    return most;
  }
};

class SvgPictures : public testing::Test {
 protected:
  void SetUp() override {
    if (!stage_test::have_tool("rsvg-convert") || !stage_test::have_tool("xmllint"))
      GTEST_SKIP() << "rsvg-convert and xmllint are needed";
  }

  // The picture checked as XML and rendered at one pixel a unit.
  Picture rendered(const std::string& svg) {
    dir_.write("banner.svg", svg);
    const std::string at = "'" + dir_.path().string() + "/";
    const stage_test::Ran valid = stage_test::shell("xmllint --noout " + at + "banner.svg'");
    EXPECT_EQ(valid.status, 0) << valid.out << svg;
    const stage_test::Ran png =
        stage_test::shell("rsvg-convert -o " + at + "banner.png' " + at + "banner.svg' && python3 '" +
                          (testing_support::source_dir() / "tests/support/png_pixels.py").string() + "' " +
                          at + "banner.png' rows");
    Picture p;
    EXPECT_EQ(png.status, 0) << png.out;
    std::istringstream lines(png.out);
    lines >> p.width >> p.height;
    std::string row;
    while (lines >> row)
      for (std::size_t i = 0; i + 8 <= row.size(); i += 8) {
        const auto byte = [&](std::size_t k) { return std::stoi(row.substr(i + 2 * k, 2), nullptr, 16); };
        p.pixels.push_back(Pixel{byte(0), byte(1), byte(2), byte(3)});
      }
    EXPECT_EQ(p.pixels.size(), static_cast<std::size_t>(p.width * p.height));
    return p;
  }

  // Every cell with ink shows some, and no blank cell shows any.
  void ink_where_the_banner_has_ink(const std::vector<std::string>& rows) {
    const banner::Canvas canvas = stage_test::canvas(rows);
    const Picture p = rendered(svg_of({colour::paint(canvas, scheme(InkColouring::none))}));
    ASSERT_EQ(p.width, canvas.width() * kCellWidth);
    ASSERT_EQ(p.height, static_cast<int>(rows.size()) * kCellHeight);
    for (std::size_t y = 0; y < canvas.rows.size(); ++y)
      for (int x = 0; x < canvas.width(); ++x) {
        const auto& row = canvas.rows[y];
        const bool ink =
            static_cast<std::size_t>(x) < row.size() && row[static_cast<std::size_t>(x)].ch != U' ';
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        if (ink)
          EXPECT_GE(p.most_ink(x, static_cast<int>(y), 0), 60);
        else
          EXPECT_LT(p.most_ink(x, static_cast<int>(y), 1), 60);
      }
  }

  testing_support::TempDir dir_{false};
};

TEST_F(SvgPictures, InkInTheCellsOfABlockFont) {
  ink_where_the_banner_has_ink(kBlocks);
}

TEST_F(SvgPictures, InkInTheCellsOfALineArtFont) {
  ink_where_the_banner_has_ink(kLineArt);
}

TEST_F(SvgPictures, BlocksAndShadesFillTheirPartOfTheCell) {
  const Picture p =
      rendered(svg_of({colour::paint(stage_test::canvas(kBlocks), scheme(InkColouring::none))}));
  // ▀ in cell (2,0): its top half ink, its bottom half none; ▄ the other way.
  EXPECT_EQ(p.at(25, 5).a, 255);
  EXPECT_EQ(p.at(25, 15).a, 0);
  EXPECT_EQ(p.at(5, 5).a, 0);
  EXPECT_EQ(p.at(5, 15).a, 255);
  // ▐ and ▌ in row 1, cells 8 and 9; ▖ and ▝ in row 2, cells 7 and 8.
  EXPECT_EQ(p.at(82, 30).a, 0);
  EXPECT_EQ(p.at(88, 30).a, 255);
  EXPECT_EQ(p.at(92, 30).a, 255);
  EXPECT_EQ(p.at(98, 30).a, 0);
  EXPECT_EQ(p.at(72, 55).a, 255);
  EXPECT_EQ(p.at(77, 55).a, 0);
  EXPECT_EQ(p.at(72, 45).a, 0);
  EXPECT_EQ(p.at(87, 45).a, 255);
  // The shades ░ ▒ ▓ at a quarter, a half and three quarters.
  EXPECT_NEAR(p.at(85, 10).a, 64, 2);
  EXPECT_NEAR(p.at(95, 10).a, 128, 2);
  EXPECT_NEAR(p.at(105, 10).a, 191, 2);
  // Without a colour the ink is currentColor, black where nothing sets it.
  EXPECT_EQ(p.at(15, 10).r + p.at(15, 10).g + p.at(15, 10).b, 0);
}

TEST_F(SvgPictures, BoxLinesRunThroughTheCentreLines) {
  const Picture p =
      rendered(svg_of({colour::paint(stage_test::canvas(kLineArt), scheme(InkColouring::none))}));
  // ═ at cell (9,0): two strokes either side of the centre line, none on it.
  EXPECT_EQ(p.at(95, 7).a, 255);
  EXPECT_EQ(p.at(95, 13).a, 255);
  EXPECT_EQ(p.at(95, 10).a, 0);
  EXPECT_EQ(p.at(95, 2).a, 0);
  // ║ at cell (12,1): the strokes at columns 3 and 7 of the cell.
  EXPECT_EQ(p.at(123, 30).a, 255);
  EXPECT_EQ(p.at(127, 30).a, 255);
  EXPECT_EQ(p.at(125, 30).a, 0);
  // ╔ at (8,0): the outer corner joined, the inside of the corner empty.
  EXPECT_EQ(p.at(83, 7).a, 255);
  EXPECT_EQ(p.at(89, 7).a, 255);
  EXPECT_EQ(p.at(83, 19).a, 255);
  EXPECT_EQ(p.at(85, 10).a, 0);
  // ─ at (9,3) and ┬ at (10,3) on the centre lines; nothing above the ┬'s bar.
  EXPECT_EQ(p.at(95, 70).a, 255);
  EXPECT_EQ(p.at(101, 70).a, 255);
  EXPECT_EQ(p.at(105, 78).a, 255);
  EXPECT_EQ(p.at(105, 64).a, 0);
}

TEST_F(SvgPictures, TheColourAskedForAtAnInkCellsCentre) {
  const banner::Canvas canvas = stage_test::canvas({"█▀█ ─", "", "  ▓█"});
  const Picture orange =
      rendered(svg_of({colour::paint(canvas, scheme(InkColouring::plain, {colour("#ff8000")}))}));
  for (const auto& [x, y] : {std::pair{5, 10}, {45, 10}, {35, 50}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(orange.at(x, y).r, 255);
    EXPECT_EQ(orange.at(x, y).g, 128);
    EXPECT_EQ(orange.at(x, y).b, 0);
    EXPECT_EQ(orange.at(x, y).a, 255);
  }
  // A gradient's end cells exactly, a background in the blank cells of the box.
  const Picture graded = rendered(svg_of({colour::paint(
      canvas, scheme(InkColouring::gradient, {colour("#102030"), colour("#c0d0e0")}, colour("#000080")))}));
  EXPECT_EQ(graded.at(5, 10).r, 0x10);
  EXPECT_EQ(graded.at(5, 10).g, 0x20);
  EXPECT_EQ(graded.at(5, 10).b, 0x30);
  EXPECT_EQ(graded.at(45, 10).r, 0xc0);
  EXPECT_EQ(graded.at(45, 10).g, 0xd0);
  EXPECT_EQ(graded.at(45, 10).b, 0xe0);
  for (const auto& [x, y] : {std::pair{35, 10}, {25, 30}, {5, 50}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(graded.at(x, y).b, 0x80);
    EXPECT_EQ(graded.at(x, y).a, 255);
  }
}

TEST_F(SvgPictures, BannersOneBelowTheOther) {
  const auto banner = [](const char* row) {
    return colour::paint(stage_test::canvas({row}), scheme(InkColouring::none));
  };
  const std::string svg = svg_of({banner("█"), banner(" █ █")});
  EXPECT_NE(svg.find("width=\"40\" height=\"40\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("currentColor"), std::string::npos);
  EXPECT_EQ(svg.find("fill=\"#"), std::string::npos);
  const Picture p = rendered(svg);
  EXPECT_EQ(p.at(5, 10).a, 255);
  EXPECT_EQ(p.at(15, 30).a, 255);
  EXPECT_EQ(p.at(5, 30).a, 0);
  EXPECT_EQ(p.at(25, 30).a, 0);
}

}  // namespace
}  // namespace render::forms
