// figlet as the oracle: every FIGlet and TOIlet font installed for it and
// every printable ASCII character, set as standard output sets them and as
// figlet prints them, compared row for row with trailing blanks aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/figures.hpp"
#include "cli/options.hpp"
#include "core/cp437.hpp"
#include "fonts/fig_reader.hpp"
#include "render/stage_fixture.hpp"
#include "support/figlet_fonts.hpp"
#include "support/temp_dir.hpp"

namespace cli {
namespace {

namespace fs = std::filesystem;

using testing_support::figlet_fonts;
using testing_support::kFigletFonts;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The printable ASCII characters but the blank, in words of seven, the blank between them.
std::string ascii_words() {
  std::string text;
  for (char c = '!'; c <= '~'; ++c) {
    text += c;
    if ((c - '!') % 7 == 6) text += ' ';
  }
  return text + "\n";
}

// Lines to join (-p) or to set one by one: an empty line, blanks at a line's
// start and end, and words to break.
const std::string kLines = "Kerning, smushing\nand breaking\n\n  lines (of text)\nhi there  \n[figlet]\n";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

std::string quoted(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) line += " '" + a + "'";
  return line;
}

struct Printed {
  int status = -1;
  std::string bytes;              // standard output and standard error
  std::vector<std::string> rows;  // without their trailing blanks
};

// What figlet prints for the text.
Printed figlet_rows(const fs::path& font, const std::vector<std::string>& args, const std::string& text) {
  const testing_support::TempDir dir(false);
  dir.write("in", text);
  const stage_test::Ran ran = stage_test::shell("figlet -f '" + font.string() + "'" + quoted(args) + " < '" +
                                                (dir.path() / "in").string() + "'");
  Printed printed{ran.status, ran.out, lines_of(ran.out)};
  std::transform(printed.rows.begin(), printed.rows.end(), printed.rows.begin(), trimmed);
  return printed;
}

// What standard output prints for the text, set by the same options.
std::vector<std::string> our_rows(const fonts::FigFont& font, const std::vector<std::string>& args,
                                  const std::string& text) {
  const Parsed parsed = parse_options(args);
  EXPECT_EQ(parsed.error, "") << quoted(args);
  const SetFont set{&font, "oracle"};
  Warnings quiet(true);
  std::vector<std::string> rows;
  Figures figures(set, parsed.options, parsed.options.width.value_or(80), quiet, [&rows](banner::Canvas& c) {
    for (std::string& row : stage_test::rows_of(c)) rows.push_back(trimmed(std::move(row)));
  });
  for (const std::string& line : lines_of(text)) figures.line(line);
  figures.finish();
  return rows;
}

// The first row where the two differ, both shown, or "" where they agree.
std::string first_difference(const std::vector<std::string>& ours, const std::vector<std::string>& figlet) {
  for (std::size_t i = 0; i < std::max(ours.size(), figlet.size()); ++i) {
    const std::string a = i < ours.size() ? ours[i] : "(none)", b = i < figlet.size() ? figlet[i] : "(none)";
    if (a != b)
      return "row " + std::to_string(i) + " of " + std::to_string(figlet.size()) + "\n ours:   |" + a +
             "|\n figlet: |" + b + "|";
  }
  return "";
}

// A row backwards, by characters.
std::string reversed(const std::string& row) {
  std::u32string cells;
  for (std::size_t pos = 0; pos < row.size();) cells += core::next_utf8(row, pos);
  std::reverse(cells.begin(), cells.end());
  std::string out;
  for (const char32_t c : cells) core::append_utf8(out, c);
  return out;
}

// The font with every picture mirrored left to right, as a TOIlet font figlet
// reads: the 102 characters every font has, each row padded to the picture's
// width and reversed.
std::string mirrored_font(const fonts::FigFont& font) {
  constexpr char kHard = '\x01';
  std::string out = std::string("tlf2a") + kHard + " " + std::to_string(font.height) + " " +
                    std::to_string(font.baseline) + " " + std::to_string(font.max_length) + " " +
                    std::to_string(font.old_layout) + " 0" +
                    (font.full_layout ? " 0 " + std::to_string(*font.full_layout) : "") + "\n";
  std::vector<char32_t> codes;
  for (char32_t c = U' '; c <= U'~'; ++c) codes.push_back(c);
  for (const char32_t c : std::u32string(U"ÄÖÜäöüß")) codes.push_back(c);
  for (const char32_t code : codes) {
    const fonts::FigGlyph* g = font.glyph(code);
    for (int r = 0; r < font.height; ++r) {
      std::u32string row(g ? g->row(r) : std::u32string_view());
      row.resize(static_cast<std::size_t>(g ? g->width() : 0), U' ');
      std::reverse(row.begin(), row.end());
      std::string line;
      for (const char32_t c : row)
        line += c == fonts::kHardblank ? std::string(1, kHard) : [c] {
          std::string s;
          core::append_utf8(s, c);
          return s;
        }();
      const char mark = !line.empty() && line.back() == '@' ? '#' : '@';
      out += line + std::string(r + 1 == font.height ? 2 : 1, mark) + "\n";
    }
  }
  return out;
}

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string text;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

std::string name_of(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// Every character a picture of the font draws, hardblanks as blanks, and
// those smushing draws itself.
std::set<char32_t> sub_characters(const fonts::FigFont& font) {
  std::set<char32_t> found{U' ', U'|', U'Y', U'X'};
  for (const char32_t code : font.codes())
    for (int r = 0; r < font.glyph(code)->height(); ++r)
      for (const char32_t c : font.glyph(code)->row(r)) found.insert(c == fonts::kHardblank ? U' ' : c);
  return found;
}

// figlet ended well and printed nothing but the font's sub-characters.
bool sound(const std::string& bytes, int status, const std::set<char32_t>& drawn) {
  if (status != 0) return false;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const char32_t c = core::next_utf8(bytes, pos);
    if (c != U'\n' && !drawn.contains(c)) return false;
  }
  return true;
}

// The case's layout options without those of direction, justification and width.
std::vector<std::string> layout_options(const std::vector<std::string>& args) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-w")
      ++i;
    else if (args[i] != "-R" && args[i] != "-l" && args[i] != "-c" && args[i] != "-r")
      kept.push_back(args[i]);
  }
  return kept;
}

class FigletOracle : public ::testing::TestWithParam<Case> {};

TEST_P(FigletOracle, EveryFontPrintsWhatFigletPrints) {
  ASSERT_TRUE(stage_test::have_tool("figlet"));
  const Case& c = GetParam();
  const bool right_to_left = std::find(c.args.begin(), c.args.end(), "-R") != c.args.end();
  const std::vector<fs::path> paths = figlet_fonts();
  // figlet's own fonts and toilet-fonts' both.
  ASSERT_NE(std::find(paths.begin(), paths.end(), kFigletFonts / "standard.flf"), paths.end());
  ASSERT_NE(std::find(paths.begin(), paths.end(), kFigletFonts / "future.tlf"), paths.end());
  for (const fs::path& path : paths) {
    const std::string name = path.filename().string();
    SCOPED_TRACE(name + quoted(c.args));
    const fonts::FigResult read = fonts::read_fig_font(read_file(path));
    ASSERT_TRUE(read.font) << read.problem;
    const Printed figlet = figlet_rows(path, c.args, c.text);
    if (sound(figlet.bytes, figlet.status, sub_characters(*read.font))) {
      ASSERT_FALSE(figlet.rows.empty());
      EXPECT_EQ(first_difference(our_rows(*read.font, c.args, c.text), figlet.rows), "");
      continue;
    }
    // figlet 2.2.5 sets right-to-left text by fitting or smushing with some
    // TOIlet fonts reading and writing past its rows: it prints bytes of no
    // picture, NULs among them, or stops on a broken heap. There the banner
    // is held to the standard's symmetry instead: right-to-left text is the
    // mirror of the text set left to right in the mirrored font.
    ASSERT_TRUE(right_to_left) << "figlet failed: " << figlet.bytes;
    const testing_support::TempDir dir(false);
    dir.write("mirrored.tlf", mirrored_font(*read.font));
    std::vector<std::string> mirrored = layout_options(c.args);
    mirrored.insert(mirrored.end(), {"-l", "-w", "1000"});
    std::vector<std::string> ours = mirrored;
    ours.push_back("-R");
    for (const std::string& line : lines_of(c.text)) {
      const Printed theirs = figlet_rows(dir.path() / "mirrored.tlf", mirrored, line + "\n");
      ASSERT_EQ(theirs.status, 0) << theirs.bytes;
      std::vector<std::string> unmirrored;
      for (const std::string& row : lines_of(theirs.bytes)) unmirrored.push_back(trimmed(reversed(row)));
      EXPECT_EQ(first_difference(our_rows(*read.font, ours, line + "\n"), unmirrored), "") << line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Figlet, FigletOracle,
    ::testing::Values(
        // Layouts.
        Case{"FontsOwnLayout", {}, ascii_words()}, Case{"Kerning", {"-k"}, ascii_words()},
        Case{"FullWidth", {"-W"}, ascii_words()}, Case{"Smushing", {"-s"}, ascii_words()},
        Case{"ForcedSmushing", {"-S"}, ascii_words()}, Case{"Overlapping", {"-o"}, ascii_words()},
        Case{"LayoutFullWidth", {"-m", "-1"}, ascii_words()},
        Case{"LayoutKerning", {"-m", "0"}, ascii_words()}, Case{"LayoutEqual", {"-m", "1"}, ascii_words()},
        Case{"LayoutUnderscoreHierarchy", {"-m", "6"}, ascii_words()},
        Case{"LayoutPairsAndBigX", {"-m", "24"}, ascii_words()},
        Case{"LayoutHardblanks", {"-m", "32"}, ascii_words()},
        Case{"LayoutEveryRule", {"-m", "63"}, ascii_words()},
        // Justification.
        Case{"FlushLeft", {"-l"}, ascii_words()}, Case{"Centred", {"-c"}, ascii_words()},
        Case{"FlushRight", {"-r"}, ascii_words()},
        // Direction.
        Case{"RightToLeft", {"-R"}, ascii_words()}, Case{"RightToLeftKerned", {"-R", "-k"}, ascii_words()},
        Case{"RightToLeftForcedSmushing", {"-R", "-S"}, ascii_words()},
        Case{"RightToLeftOverlapping", {"-R", "-o"}, ascii_words()},
        Case{"RightToLeftCentred", {"-R", "-c"}, ascii_words()},
        // Widths and paragraphs.
        Case{"Width80", {"-w", "80"}, ascii_words()}, Case{"Width40", {"-w", "40"}, ascii_words()},
        Case{"Width40Centred", {"-w", "40", "-c"}, ascii_words()},
        Case{"Width40RightToLeft", {"-w", "40", "-R"}, ascii_words()},
        Case{"LinesOneByOne", {"-w", "40"}, kLines}, Case{"Paragraph", {"-p"}, kLines},
        Case{"ParagraphWidth40", {"-p", "-w", "40"}, kLines},
        Case{"ParagraphWidth40Kerned", {"-p", "-w", "40", "-k"}, kLines}),
    name_of);

}  // namespace
}  // namespace cli
