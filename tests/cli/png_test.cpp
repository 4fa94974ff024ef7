// --png: the picture drawn by the PNG painter, read back with Python's
// standard library alone (zlib and struct): its size from the cells, the
// ink's colour in a cell that holds ink and the ground in one that does not,
// and the page of --page-bg, in PNG and SVG alike.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPython = "/usr/bin/python3";

// The picture's size, then "#rrggbb alpha" at each place (x, y in pixels).
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::string> at;
};

Pixels read_png(const fs::path& file, const std::vector<std::pair<int, int>>& places) {
  Invocation python{
      {(testing_support::source_dir() / "tests/support/png_pixels.py").string(), file.string()}};
  python.program = kPython;
  for (const auto& [x, y] : places) python.args.push_back(std::to_string(x) + "," + std::to_string(y));
  const Result r = run(python);
  EXPECT_EQ(r.status, 0) << r.err;
  Pixels p;
  std::istringstream in(r.out);
  in >> p.width >> p.height;
  in.ignore();
  for (std::string line; std::getline(in, line);) p.at.push_back(line);
  return p;
}

class Png : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::access(kPython, X_OK) != 0) GTEST_SKIP() << "python3 is not installed";
    if (!fs::exists(testing_support::build_dir() / "bannerly-png"))
      GTEST_SKIP() << "the PNG painter is not built";
  }
  // Draws X in SP (Solid: full blocks, so every ink cell is a rectangle);
  // its second row is ink, blank, blank, blank, ink.
  Pixels draw(std::vector<std::string> options, int cell_width = 10, int cell_height = 20) const {
    const fs::path file = folder_.path() / "x.png";
    std::vector<std::string> args = {"-f", "SP", "--png", file.string()};
    args.insert(args.end(), options.begin(), options.end());
    args.emplace_back("X");
    const Result r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const int row = cell_height + cell_height / 2;  // the middle of the second row
    return read_png(file, {{cell_width / 2, row}, {cell_width + cell_width / 2, row}});
  }
  testing_support::TempDir folder_;
};

struct PngCase {
  const char* name;
  std::vector<std::string> options;
  int cell_width, cell_height;
  const char* ink;    // in the first cell of the second row
  const char* blank;  // in the cell beside it
};
void PrintTo(const PngCase& c, std::ostream* os) {
  *os << c.name;
}

class PngPicture : public Png, public ::testing::WithParamInterface<PngCase> {};

TEST_P(PngPicture, HasTheCellsSizeAndTheColoursOfInkAndGround) {
  const PngCase& c = GetParam();
  const Pixels p = draw(c.options, c.cell_width, c.cell_height);
  EXPECT_EQ(p.width, 5 * c.cell_width);  // X in SP: five columns, six rows
  EXPECT_EQ(p.height, 6 * c.cell_height);
  ASSERT_EQ(p.at.size(), 2u);
  EXPECT_EQ(p.at[0], c.ink);
  EXPECT_EQ(p.at[1], c.blank);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PngPicture,
    ::testing::Values(
        PngCase{"InkOnATransparentGround", {"--fg", "#ff0000"}, 10, 20, "#ff0000 255", "#000000 0"},
        PngCase{"TheBackgroundInTheBannersBox",
                {"--fg", "#ff0000", "--bg", "#0000ff"},
                10,
                20,
                "#ff0000 255",
                "#0000ff 255"},
        PngCase{
            "CellsOfAnotherSize", {"--fg", "#00ff00", "--cell", "6x12"}, 6, 12, "#00ff00 255", "#000000 0"},
        PngCase{"APageOfItsOwnWithInkThatStandsOut",
                {"--page-bg", "#123456"},
                10,
                20,
                "#ffffff 255",
                "#123456 255"},
        PngCase{"TheAutomaticPageIsDarkUnderLightInk",
                {"--fg", "#ffff80", "--page-bg", "auto"},
                10,
                20,
                "#ffff80 255",
                "#000000 255"},
        PngCase{"TheAutomaticPageIsLightUnderDarkInk",
                {"--fg", "#000080", "--page-bg", "auto"},
                10,
                20,
                "#000080 255",
                "#ffffff 255"},
        PngCase{"TheAutomaticPageOfPlainInkIsWhite",
                {"--page-bg", "auto"},
                10,
                20,
                "#000000 255",
                "#ffffff 255"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SvgPage, TheSvgPictureTakesThePageAndTheCellSizeToo) {
  testing_support::TempDir folder;
  const Result r = run({"-f", "SP", "--svg", "--page-bg", "#123456", "--cell", "6x12", "X"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("width=\"30\" height=\"72\" viewBox=\"0 0 50 120\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("color=\"#ffffff\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("<rect x=\"0\" y=\"0\" width=\"50\" height=\"120\" fill=\"#123456\"/>"),
            std::string::npos)
      << r.out;
}

TEST(PngRefusals, BadValuesAreRefused) {
  testing_support::TempDir folder;
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--png", "x.png", "--cell", "0x20", "X"},
           {"--png", "x.png", "--cell", "ten", "X"},
           {"--svg", "--page-bg", "nocolour", "X"},
           {"--page-bg", "auto", "X"},
           {"--png", "x.png", "--comment", "c", "X"},
       }) {
    const Result r = run(args);
    EXPECT_EQ(r.status, 2) << args[2];
    EXPECT_FALSE(fs::exists(folder.path() / "x.png"));
  }
}

TEST(PngRefusals, AFileThatCannotBeWrittenIsReported) {
  if (!fs::exists(testing_support::build_dir() / "bannerly-png"))
    GTEST_SKIP() << "the PNG painter is not built";
  testing_support::TempDir folder;
  const Result r = run({"--png", "no/such/folder/x.png", "X"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no/such/folder/x.png"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace cli_test
