// The bundled fonts, however many: each (and its FIGfont twin) passes
// fontsmith check and renders every character it must draw through the
// program's own font loader and renderer, each drawn and apart from its
// neighbours; the font list documents each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "banner/renderer.hpp"
#include "core/cp437.hpp"
#include "font_check.hpp"
#include "fonts/font_loading.hpp"
#include "fonts/glyph_table.hpp"
#include "support/temp_dir.hpp"
#include "twin_check.hpp"

namespace {

namespace fs = std::filesystem;

// A directory iterator gives entries in no fixed order, so the paths are sorted to keep runs and
// failure output the same from one machine to the next. Both the prefix and the upper-case
// extension must match, which leaves out the twins, README.md and NOTICE in the same directory.
std::vector<fs::path> bundled_fonts() {
  std::vector<fs::path> fonts;
  for (const auto& entry : fs::directory_iterator(testing_support::source_dir() / "fonts")) {
    std::string name = entry.path().filename().string();
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test.
    if (name.rfind("FONT-", 0) == 0 && entry.path().extension() == ".DAT") fonts.push_back(entry.path());
  }
  std::sort(fonts.begin(), fonts.end());
  return fonts;
}

// Binary mode keeps the CR LF line ends that the checks look at. A file that cannot be opened
// gives an empty string rather than an error, so a caller that needs the file must notice that
// itself.
std::string text_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(BundledFonts, EveryOnePassesCheck) {
  auto fonts = bundled_fonts();
  ASSERT_FALSE(fonts.empty());
  std::string command = "'" + (testing_support::build_dir() / "bannerly-fontsmith").string() + "' check";
  for (const auto& f : fonts) command += " '" + f.string() + "'";
  // The command is run on all fonts in one call, and its status covers the program as built. The
  // library call that follows repeats the check font by font, so that a failure prints the faults
  // and the path.
  EXPECT_EQ(std::system((command + " >/dev/null").c_str()), 0);
  for (const auto& f : fonts)
    EXPECT_EQ(fontsmith::check_font_bytes(text_of(f)), std::vector<std::string>{}) << f;
}

std::vector<fs::path> bundled_twins() {
  std::vector<fs::path> twins;
  for (const auto& entry : fs::directory_iterator(testing_support::source_dir() / "fonts")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("bannerly-", 0) == 0) twins.push_back(entry.path());
  }
  std::sort(twins.begin(), twins.end());
  return twins;
}

// Each FIGfont twin passes check too; a 5 moved a row down from the
// capitals' baseline fails it.
TEST(BundledFonts, EveryTwinPassesCheck) {
  const auto twins = bundled_twins();
  // This compares counts alone: a font added without a twin, or a twin left behind by a removed
  // font, stops the test here.
  ASSERT_EQ(twins.size(), bundled_fonts().size());
  std::string command = "'" + (testing_support::build_dir() / "bannerly-fontsmith").string() + "' check";
  for (const auto& t : twins) command += " '" + t.string() + "'";
  EXPECT_EQ(std::system((command + " >/dev/null").c_str()), 0);
  for (const auto& t : twins) EXPECT_EQ(fontsmith::check_twin(text_of(t)), std::vector<std::string>{}) << t;

  // bannerly-standard.flf: six rows, its header, comments, then ' ' to '~'.
  std::istringstream in(text_of(testing_support::source_dir() / "fonts" / "bannerly-standard.flf"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::istringstream header(lines.at(0));
  std::string magic;
  int height = 0, baseline = 0, widest = 0, old_layout = 0, comments = 0;
  header >> magic >> height >> baseline >> widest >> old_layout >> comments;
  // Index of the first line of '5': one header line, the comment lines, then the characters from '
  // ' on at height lines each. '5' is 21 places after ' ', so with a height of 6 and no comments
  // it is 1 + 0 + 126 = 127.
  const std::size_t five =
      1 + static_cast<std::size_t>(comments) + static_cast<std::size_t>(('5' - ' ') * height);
  std::vector<std::string> rows;
  for (int r = 0; r < height; ++r) {
    std::string& line = lines.at(five + static_cast<std::size_t>(r));
    // The drawing is taken without its endmarks, which must stay where they are.
    rows.push_back(line.substr(0, line.find('@')));
  }
  // Rotating in reverse by one brings the last row to the top and moves each other row down by
  // one, so rows 1 2 3 4 5 6 become 6 1 2 3 4 5.
  std::rotate(rows.rbegin(), rows.rbegin() + 1, rows.rend());
  for (int r = 0; r < height; ++r) {
    std::string& line = lines.at(five + static_cast<std::size_t>(r));
    // Each line keeps its own endmarks, because the last line of a FIGfont character ends in a
    // doubled one. Moving whole lines would break the format and hide the baseline fault under
    // others.
    line = rows[static_cast<std::size_t>(r)] + line.substr(line.find('@'));
  }
  std::string spoilt;
  for (const std::string& line : lines) spoilt += line + "\n";
  EXPECT_EQ(fontsmith::check_twin(spoilt),
            std::vector<std::string>{"'5' (U+0035) ends on row 6, the capitals' baseline is row 5"});
}

// Every character a font must draw, with blanks between, cut into lines that
// the renderer shows whole (79 columns), so that no font is too wide to test.
std::vector<std::string> short_lines(const fonts::GlyphTable& table) {
  // Code 155 is left out because it holds the sample picture, which has a test of its own. The
  // blank goes in after the first character, so the list must hold at least one code.
  std::string all;
  for (int code : fontsmith::important_codes())
    if (code != 155) all += static_cast<char>(code);
  all.insert(1, " ");
  std::vector<std::string> lines(1);
  std::size_t width = 0;
  for (unsigned char c : all) {
    std::size_t w = table.entry(1, c, 1).size();
    // A character that would pass column 79 opens a new line: 74 + 5 = 79 still fits, 75 + 5 = 80
    // does not. The width of row 1 stands for the whole character here.
    if (width + w > 79) {
      lines.emplace_back();
      width = 0;
    }
    lines.back() += static_cast<char>(c);
    width += w;
  }
  return lines;
}

TEST(BundledFonts, EachRendersEveryCharacterApart) {
  for (const auto& f : bundled_fonts()) {
    SCOPED_TRACE(f.filename().string());
    fonts::GlyphTable table;
    ASSERT_TRUE(fonts::load_font_file(table, 1, f));
    for (const std::string& line : short_lines(table)) {
      SCOPED_TRACE(core::cp437_to_utf8(line));
      std::size_t whole = 0;
      for (unsigned char c : line) whole += table.entry(1, c, 1).size();
      ASSERT_LE(whole, 79u);
      banner::BuiltRows built = banner::build_rows(table, 1, line);
      ASSERT_EQ(built.cuts, 0);
      // Rows are counted from 1 here. Equal lengths also make the cuts by column below valid in
      // every row.
      for (int row = 1; row <= 6; ++row) EXPECT_EQ(built.rows[static_cast<std::size_t>(row)].size(), whole);

      std::size_t at = 0;
      for (unsigned char c : line) {
        std::size_t width = table.entry(1, c, 1).size();
        bool inked = false, blank_after = true;
        for (int row = 1; row <= 6; ++row) {
          // The piece of this row that belongs to the character. A character of no width gives an
          // empty piece, which counts as not blank after it and so fails.
          std::string part = built.rows[static_cast<std::size_t>(row)].substr(at, width);
          inked = inked || part.find_first_not_of(' ') != std::string::npos;
          blank_after = blank_after && !part.empty() && part.back() == ' ';
        }
        EXPECT_EQ(inked, c != ' ') << "code " << int(c);
        EXPECT_TRUE(blank_after) << "code " << int(c) << " touches the next letter";
        at += width;
      }
    }
  }
}

TEST(BundledFonts, SampleIsAbcCentredInTheSampleBox) {
  for (const auto& f : bundled_fonts()) {
    SCOPED_TRACE(f.filename().string());
    fonts::GlyphTable table;
    ASSERT_TRUE(fonts::load_font_file(table, 1, f));
    // Three letters are expected if they fit the 42 columns, otherwise two. Widths of 14 each make
    // exactly 42 and give ABC; widths of 15 make 45 and give AB.
    std::string letters =
        table.entry(1, 'A', 1).size() + table.entry(1, 'B', 1).size() + table.entry(1, 'C', 1).size() <= 42
            ? "ABC"
            : "AB";
    std::size_t width = 0;
    for (char c : letters) width += table.entry(1, c, 1).size();
    // The division rounds down, so an odd remainder leaves the letters one column left of centre:
    // a width of 25 leaves 17 and gives a margin of 8. Nothing is expected to the right of the
    // letters, not even padding.
    std::string margin((42 - width) / 2, ' ');
    for (int row = 1; row <= 6; ++row) {
      std::string expected = margin;
      for (char c : letters) expected += table.entry(1, c, row);
      EXPECT_EQ(table.entry(1, 155, row), expected) << "row " << row;
    }
  }
}

TEST(BundledFonts, ListedWithTheirLicences) {
  std::string readme = text_of(testing_support::source_dir() / "fonts" / "README.md");
  std::string notice = text_of(testing_support::source_dir() / "fonts" / "NOTICE");
  // A missing NOTICE reads as empty text, so this covers its absence too.
  ASSERT_FALSE(notice.empty());
  for (const auto& f : bundled_fonts())
    EXPECT_NE(readme.find(f.filename().string()), std::string::npos) << f << " is not in fonts/README.md";
}

}  // namespace
