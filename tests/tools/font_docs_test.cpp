// The font-name index and the font tables made from it: every bundled font has
// one line, fonts/README.md and the top README.md hold the tables the index and
// the fonts give, the index refuses ambiguous lines, and the table lands
// between its markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "commands.hpp"
#include "core/cp437.hpp"
#include "drawings.hpp"
#include "error.hpp"
#include "fixture_fonts.hpp"
#include "font_table.hpp"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as stored, so the comparisons below also see line endings. A file
// that cannot be opened gives an empty string, not an error.
std::string text_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const fs::path kFonts = testing_support::source_dir() / "fonts";

TEST(FontIndex, ListsEveryBundledFontOnce) {
  std::vector<fontsmith::IndexEntry> index = fontsmith::read_font_index(text_of(kFonts / "font-names.tsv"));
  // Sets drop repeats, so the last check compares sizes as well: two index lines with the code AA
  // would leave listed one shorter than index.
  std::set<std::string> listed, files;
  for (const auto& e : index) listed.insert("FONT-" + e.code + ".DAT");
  for (const auto& entry : fs::directory_iterator(kFonts)) {
    std::string name = entry.path().filename().string();
    // rfind with position 0 matches only at the start of the name, so README.md, NOTICE and the
    // index itself are passed over.
    if (name.rfind("FONT-", 0) == 0 && entry.path().extension() == ".DAT") files.insert(name);
  }
  EXPECT_EQ(listed, files);
  EXPECT_EQ(listed.size(), index.size());
}

TEST(FontIndex, ReadmeTableIsUpToDate) {
  const std::string readme = text_of(kFonts / "README.md");
  auto index = fontsmith::read_font_index(text_of(kFonts / "font-names.tsv"));
  std::string table = fontsmith::font_table(index, kFonts, fontsmith::TableKind::full);
  // Puts the freshly made table into the text just read; the result equals that text only if the
  // README already held the same table, byte for byte.
  EXPECT_EQ(fontsmith::with_table(readme, "font-table", table), readme)
      << "run: fontsmith table fonts/font-names.tsv fonts fonts/README.md";
  // Comparing with the README would not notice a font missing from both sides, so each index entry
  // must also have its own row with a sample.
  for (const auto& e : index) EXPECT_NE(table.find("| `FONT-" + e.code + ".DAT` | <pre>"), std::string::npos);
}

TEST(FontIndex, TopReadmeBriefTableIsUpToDate) {
  const std::string readme = text_of(testing_support::source_dir() / "README.md");
  // Pins the marker and the column heads directly below it, before the table is rebuilt.
  ASSERT_NE(readme.find("<!-- fonts -->\n| code | name and look | sample |\n"), std::string::npos);
  auto index = fontsmith::read_font_index(text_of(kFonts / "font-names.tsv"));
  std::string table = fontsmith::font_table(index, kFonts, fontsmith::TableKind::brief);
  EXPECT_EQ(fontsmith::with_table(readme, "fonts", table), readme)
      << "run: fontsmith table fonts/font-names.tsv fonts README.md --brief --marker fonts";
  for (const auto& e : index)
    EXPECT_NE(table.find("| `" + e.code + "` | " + e.name + ": "), std::string::npos);
}

// Besides the README table, this ties three things together: the drawings files that index options
// name, the characters each file draws, and the NOTICE lines.
TEST(FontIndex, OurOwnDrawingsAreListedInTheReadmeAndTheNotice) {
  const std::string readme = text_of(kFonts / "README.md");
  auto index = fontsmith::read_font_index(text_of(kFonts / "font-names.tsv"));
  std::string table = fontsmith::font_table(index, kFonts, fontsmith::TableKind::drawings);
  EXPECT_EQ(fontsmith::with_table(readme, "drawings", table), readme)
      << "run: fontsmith table fonts/font-names.tsv fonts fonts/README.md --drawings --marker drawings";

  const std::string notice = text_of(kFonts / "NOTICE");
  std::set<std::string> named;
  for (const auto& e : index) {
    const auto file = fontsmith::drawings_option(e.options);
    if (!file) continue;
    SCOPED_TRACE(*file);
    named.insert(fs::path(*file).filename().string());
    std::string chars;
    // The separator is appended first, and only once chars holds something, so drawings of 2 and 3
    // give "2 3". The order is that of by_character, and NOTICE must list the characters in the
    // same order.
    for (const auto& [ch, rows] : fontsmith::read_drawings(kFonts / *file, std::nullopt).by_character)
      core::append_utf8(chars.append(chars.empty() ? "" : " "), ch);
    const std::string head = "  FONT-" + e.code + ".DAT  " + *file;
    const std::size_t at = notice.find(head);
    ASSERT_NE(at, std::string::npos) << "NOTICE does not name " << head;
    const std::size_t end = notice.find('\n', at);
    // If NOTICE ends without a newline, end is npos and the count is huge; substr then stops at
    // the end of the text.
    std::string listed = notice.substr(at + head.size(), end - at - head.size());
    listed.erase(0, listed.find_first_not_of(' '));
    EXPECT_EQ(listed, chars) << "NOTICE lists other characters for " << head;
  }
  // No file of drawings lies unused.
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(kFonts / "drawings"))
    files.insert(entry.path().filename().string());
  // Equality works both ways: a file no index line names fails, and so does a named file absent
  // from the folder. Fonts sharing a file add its name once.
  EXPECT_EQ(files, named);
}

TEST(FontIndex, AmbiguousLinesAreRefusedByLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"code_twice", "AA\tOne\tlook\nAA\tTwo\tlook\n", "line 2: the code AA is listed twice"},
      {"name_twice", "# codes\nAA\tOne\tlook\nBB\tONE\tlook\n", "line 3: the name ONE is listed twice"},
      {"no_look", "AA\tOne\n", "line 1: needs a two-character code"},
      {"long_code", "AAA\tOne\tlook\n", "line 1: needs a two-character code"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      fontsmith::read_font_index(c.text);
      // FAIL returns from the test, so the cases after an accepted one do not run.
      FAIL() << "accepted";
    } catch (const fontsmith::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Comments and blank lines yield no entry, the CR before a line end does not stay in the look,
  // and the options are the seventh tab-separated field.
  auto index =
      fontsmith::read_font_index("# a comment\n\nAA\tOne\tsmall\r\nBB\tTwo\tlarge\tsrc\tabout\tPD\t--trim\n");
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index[0].look, "small");
  EXPECT_EQ(index[1].options, "--trim");
}

TEST(FontIndex, TableGoesBetweenItsMarkersOfAnyDocument) {
  testing_support::TempDir dir;
  fontsmith::ConvertOptions o;
  o.source = fontsmith_tests::fixture("tiny.flf");
  o.trim = true;
  dir.write("FONT-TY.DAT", fontsmith::convert_source(o));
  dir.write("names.tsv", "TY\tTiny line\tsmall, thin\n");
  dir.write("doc.md", "# Fonts\n<!-- gallery -->\nold\n<!-- /gallery -->\nafter\n");
  std::string fontsmith = (testing_support::build_dir() / "bannerly-fontsmith").string();
  // The file names are relative, so the command relies on the temporary folder being the working
  // one. The quotes keep a program path with spaces in one piece.
  std::string command = "'" + fontsmith + "' table names.tsv . doc.md --brief --marker gallery";

  // The order matters: the check must fail while the document still holds "old", then the plain
  // run rewrites it, and the same check must pass at the end. The successful run also shows that
  // the first failure was not just a program that could not start.
  EXPECT_NE(std::system((command + " --check >/dev/null 2>&1").c_str()), 0);  // stale
  ASSERT_EQ(std::system((command + " >/dev/null").c_str()), 0);
  std::string doc = dir.read("doc.md");
  EXPECT_EQ(doc.rfind("# Fonts\n<!-- gallery -->\n| code | name and look | sample |\n", 0), 0u) << doc;
  EXPECT_NE(doc.find("| `TY` | Tiny line: small, thin | <pre>"), std::string::npos) << doc;
  EXPECT_EQ(doc.find("old"), std::string::npos);
  EXPECT_NE(doc.find("<!-- /gallery -->\nafter\n"), std::string::npos);
  EXPECT_EQ(std::system((command + " --check >/dev/null").c_str()), 0);

  // A document without the markers is refused, not returned unchanged.
  EXPECT_THROW(fontsmith::with_table("no markers\n", "font-table", "x"), fontsmith::Error);
}

TEST(SourceHeader, IsTheSourcesOwnComments) {
  EXPECT_EQ(fontsmith::source_header(fontsmith_tests::fixture("tiny.flf")),
            std::vector<std::string>{"Fixture font: three glyphs drawn, the rest left empty."});
  // A source without comments of its own gives an empty list, not an error.
  EXPECT_EQ(fontsmith::source_header(fontsmith_tests::fixture("tiny.psf")), std::vector<std::string>{});
}

}  // namespace
