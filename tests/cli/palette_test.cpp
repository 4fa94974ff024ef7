// The named palettes and the gradient's directions on standard output: the
// colours of the first and last ink cells and of one between, per direction,
// read from --html's spans, in a font of one-column letters three rows high
// whose cells can be counted by hand; and every palette --help --palettes
// lists runs from its first stop to its last.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

// Height 3, full width: every character is itself in all three rows.
std::string tall_font() {
  std::string out = "flf2a$ 3 3 4 -1 0\n";
  for (int c = 32; c < 127; ++c) {
    const std::string ch = c == ' ' ? "$" : c == '@' ? "a" : std::string(1, static_cast<char>(c));
    out += ch + "@\n" + ch + "@\n" + ch + "@@\n";
  }
  return out;
}

// The colour of each cell of each row of --html's output ("" for none).
std::vector<std::vector<std::string>> cell_colours(const std::string& html) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(html);
  const std::regex span(R"re(<span style="color:(#[0-9a-f]{6})">([^<]*)</span>)re");
  for (std::string line; std::getline(in, line);) {
    if (line == "<pre>" || line == "</pre>") continue;
    std::vector<std::string>& row = rows.emplace_back();
    std::size_t at = 0;
    for (std::sregex_iterator it(line.begin(), line.end(), span), end; it != end; ++it) {
      for (; at < static_cast<std::size_t>(it->position()); ++at) row.emplace_back();
      for (std::size_t i = 0; i < static_cast<std::size_t>((*it)[2].length()); ++i) row.push_back((*it)[1]);
      at = static_cast<std::size_t>(it->position() + it->length());
    }
  }
  return rows;
}

struct Place {
  std::size_t row, column;
  const char* colour;
};
struct DirectionCase {
  const char* name;
  std::vector<std::string> options;
  std::string input;  // lines of standard input, or "" for the text "abc"
  std::vector<Place> first_between_last;
};
void PrintTo(const DirectionCase& c, std::ostream* os) {
  *os << c.name;
}

class PaletteDirection : public ::testing::TestWithParam<DirectionCase> {};

// sunset's stops: #ff4e50, #fc913a (the middle, exactly half way) and #f9d423.
TEST_P(PaletteDirection, FirstBetweenAndLastInkCells) {
  const DirectionCase& c = GetParam();
  testing_support::TempDir folder;
  folder.write("tall.flf", tall_font());
  std::vector<std::string> args = {"-d", ".", "-f", "tall", "--html", "--gradient", "sunset"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  if (c.input.empty()) args.emplace_back("abc");
  const Result r = run(args, c.input);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto colours = cell_colours(r.out);
  for (const Place& p : c.first_between_last) {
    ASSERT_LT(p.row, colours.size()) << r.out;
    ASSERT_LT(p.column, colours[p.row].size()) << r.out;
    EXPECT_EQ(colours[p.row][p.column], p.colour) << "row " << p.row << ", column " << p.column << "\n"
                                                  << r.out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, PaletteDirection,
    ::testing::Values(
        DirectionCase{"Horizontal", {}, "", {{0, 0, "#ff4e50"}, {1, 1, "#fc913a"}, {2, 2, "#f9d423"}}},
        DirectionCase{"HorizontalNamed",
                      {"--gradient-direction", "horizontal"},
                      "",
                      {{2, 0, "#ff4e50"}, {0, 1, "#fc913a"}, {1, 2, "#f9d423"}}},
        DirectionCase{"Vertical",
                      {"--gradient-direction", "vertical"},
                      "",
                      {{0, 2, "#ff4e50"}, {1, 0, "#fc913a"}, {2, 1, "#f9d423"}}},
        DirectionCase{"VerticalAsBefore",
                      {"--vertical"},
                      "",
                      {{0, 0, "#ff4e50"}, {1, 2, "#fc913a"}, {2, 0, "#f9d423"}}},
        // Columns 0-2 and rows 0-2, a row as two columns: 2 + 2 * 2 = 6 steps, (1, 1) at 3 of them.
        DirectionCase{"Diagonal",
                      {"--gradient-direction", "diagonal"},
                      "",
                      {{0, 0, "#ff4e50"}, {1, 1, "#fc913a"}, {2, 2, "#f9d423"}}},
        // One banner a line, three rows each: the stops in turn, then the first again.
        DirectionCase{
            "PerLine",
            {"--gradient-direction", "per-line"},
            "ab\nb\nc\nd\n",
            {{0, 0, "#ff4e50"}, {2, 1, "#ff4e50"}, {3, 0, "#fc913a"}, {8, 0, "#f9d423"}, {9, 0, "#ff4e50"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each line of --help --palettes is a name and its stops; the gradient of that
// name begins at the first and ends at the last.
TEST(Palettes, EveryListedPaletteRunsFromItsFirstStopToItsLast) {
  testing_support::TempDir folder;
  folder.write("tall.flf", tall_font());
  const Result listed = run({"--help", "--palettes"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  std::istringstream in(listed.out);
  std::string line;
  std::getline(in, line);  // the heading
  int palettes = 0;
  for (; std::getline(in, line); ++palettes) {
    std::istringstream words(line);
    std::string name, stop;
    std::vector<std::string> stops;
    words >> name;
    while (words >> stop) stops.push_back(stop);
    ASSERT_GE(stops.size(), 2u) << line;
    const Result r = run({"-d", ".", "-f", "tall", "--html", "--gradient", name, "abcdefgh"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto colours = cell_colours(r.out);
    EXPECT_EQ(colours.at(0).front(), stops.front()) << name;
    EXPECT_EQ(colours.at(0).back(), stops.back()) << name;
  }
  EXPECT_GE(palettes, 8);
  for (const char* name : {"sunset", "ocean", "forest", "fire", "mono", "pastel", "neon", "rainbow"})
    EXPECT_NE(listed.out.find(std::string("  ") + name + " "), std::string::npos) << name;
}

TEST(Palettes, AnUnknownNameOrDirectionIsRefused) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--gradient", "sunrise", "X"},
                                             {"--gradient", "red,blue", "--gradient-direction", "up", "X"},
                                             {"--gradient-direction", "vertical", "X"}}) {
    const Result r = run(args);
    EXPECT_EQ(r.status, 2) << args[1];
  }
  // One word is named as no palette either, the palettes with it; a list names its wrong colour.
  const Result word = run({"--gradient", "sunrise", "X"});
  EXPECT_NE(word.err.find("'sunrise' for --gradient is neither a colour nor a palette (sunset, ocean, "),
            std::string::npos)
      << word.err;
  EXPECT_NE(word.err.find("--help --palettes"), std::string::npos) << word.err;
  const Result list = run({"--gradient", "red,bleu", "X"});
  EXPECT_NE(list.err.find("'bleu' is not a colour"), std::string::npos) << list.err;
}

}  // namespace
}  // namespace cli_test
