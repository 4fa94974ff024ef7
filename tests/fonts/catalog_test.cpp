// read_catalog run as a step on the scripted program: the entries it keeps,
// the screen it leaves, and where it goes next, for tables of catalog files.
#include "fonts/catalog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/startup/catalog_reading.hpp"
#include "screens/startup/closing.hpp"
#include "screens/startup/selection.hpp"
#include "support/scripted_program.hpp"

namespace {

using namespace std::string_literals;

// Which step read_catalog must hand back: the selection screen, or the limit screen when there are
// more than 26 entries.
enum class Next { selection, limit };

struct CatalogCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> entries;
  Next next = Next::selection;
};

// Cases show by name in failure messages.
void PrintTo(const CatalogCase& c, std::ostream* os) {
  *os << c.name;
}

// n directory listing lines of font files, FONT-00 upwards.
std::string listing_lines(int n) {
  std::string lines;
  for (int i = 0; i < n; ++i) {
    // Two digits keep each name at seven characters, the length of an entry, so n must not exceed
    // 100.
    const std::string xx = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    lines += "FONT-" + xx + "  DAT     12345  03-14-91  10:22a\r\n";
  }
  return lines;
}

// The entries that listing_lines of the same n should give, in the same order. Asking for 26 here
// and 27 lines there tests the cut at the limit.
std::vector<std::string> entry_names(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i)
    names.push_back("FONT-"s + static_cast<char>('0' + i / 10) + static_cast<char>('0' + i % 10));
  return names;
}

// A field is an entry when its fifth character is a hyphen, and its first seven characters are
// kept: "ABCD-EFGHIJ" gives "ABCD-EF", while "AB-CD-EF" has a D in fifth place. Leading blanks are
// dropped unless quoted, so "  FONT-AB" in quotes fails the same test. Reading stops at +++END
// anywhere in a field, at byte 26 or at the end of the file.
const CatalogCase kCases[] = {
    {"TwoListingLines",
     "FONT-AB  DAT     12345  03-14-91  10:22a\r\nFONT-CD  DAT      9876  12-01-90   9:05p\r\n+++END\r\n",
     {"FONT-AB", "FONT-CD"}},
    {"IndentedEntry", "   FONT-AB  DAT  12345\r\n+++END\r\n", {"FONT-AB"}},
    {"TabIndentedEntry", "\tFONT-AB  DAT\r\n+++END\r\n", {"FONT-AB"}},
    {"CommaMakesTwoFields",
     "HEADING,FONT-XY  DAT\r\nFONT-AB,FONT-CD\r\n+++END\r\n",
     {"FONT-XY", "FONT-AB", "FONT-CD"}},
    {"HeadingAndTotalsIgnored",
     " Volume in drive C is FONTS-1991\r\n Directory of  C:\\FONTS-X\r\n\r\n"
     "FONT-AB  DAT     12345  03-14-91  10:22a\r\n        1 File(s)    362496 bytes free\r\n+++END\r\n",
     {"FONT-AB"}},
    {"HyphenNotFifthIgnored", "FON-T  DAT\r\nFONTAB-X\r\n-ABCD\r\nABCDEF\r\nAB-CD-EF\r\n+++END\r\n", {}},
    {"FirstSevenCharactersOnly",
     "ABCD-EFGHIJ\r\nFONT-\r\nWXYZ-A\r\n+++END\r\n",
     {"ABCD-EF", "FONT-", "WXYZ-A"}},
    {"QuotedFieldKeepsItsBlanks", "\"  FONT-AB\"\r\n\"FONT-CD  \"\r\n+++END\r\n", {"FONT-CD"}},
    {"EndInTheMiddleOfALine", "FONT-AB\r\nsome text +++END more\r\nFONT-CD\r\n", {"FONT-AB"}},
    {"EndInsideAnEntryField", "FONT-+++END\r\nFONT-CD\r\n", {}},
    {"NothingAfterTheEndIsRead", "+++END\r\nFONT-AB\r\n", {}},
    {"OnlyTheEndMarker", "+++END\r\n", {}},
    {"NoEndMarkerOffersWhatWasRead", "FONT-AB  DAT\r\nFONT-CD  DAT\r\n", {"FONT-AB", "FONT-CD"}},
    {"EmptyFile", "", {}},
    {"Byte26EndsTheCatalog", "FONT-AB\r\n\032FONT-CD\r\n+++END\r\n", {"FONT-AB"}},
    {"BinaryBytes", "\0FONT-AB\0\r\n\xff\xfe-AB\r\n\x01\x02-\x03\r\n+++END"s, {"FONT-AB"}},
    {"TwentySixEntries", listing_lines(26) + "+++END\r\n", entry_names(26)},
    {"TwentySevenEntries", listing_lines(27) + "+++END\r\n", entry_names(26), Next::limit},
    {"TwentySevenWithoutEndMarker", listing_lines(30), entry_names(26), Next::limit},
};

class ReadCatalog : public testing::TestWithParam<CatalogCase> {};

// Starts from a full catalog and a choice already made, so that each case also proves the old
// values are cleared and not merely added to.
TEST_P(ReadCatalog, KeepsTheEntriesInFileOrder) {
  const CatalogCase& c = GetParam();
  testing_support::ScriptedProgram run;
  program::ProgramState& st = run.state();
  // What a previous reading and selection left behind.
  st.fonts.font_catalog.assign(26, "OLD-NAME");
  st.fonts.font_choice = {3, 3};
  st.fonts.choice_index = 2;
  // The reader works on bytes in memory, so the cases need no files on disk.
  st.fonts.catalog_file = fonts::FieldReader(c.bytes);

  const program::Step next = screens::read_catalog(run.program);

  // Steps are told apart by their function pointer; the next screen is compared here but not run.
  EXPECT_EQ(next.fn, c.next == Next::limit ? &screens::limit_screen : &screens::selection_screen);
  EXPECT_TRUE(st.failure_armed);
  EXPECT_EQ(st.fonts.choice_index, 1);
  EXPECT_EQ(st.fonts.font_choice, fonts::FontChoice{});
  EXPECT_EQ(st.fonts.font_catalog, c.entries);
  // The closing of the file is checked only on the way to the selection screen; the limit cases
  // make no claim about it.
  if (c.next == Next::selection) {
    EXPECT_FALSE(st.fonts.catalog_file.has_value()) << "the catalog file is closed";
  }
}

// The case names become part of the test names, where gtest allows only letters, digits and
// underscores, and they must differ from one another.
INSTANTIATE_TEST_SUITE_P(Files, ReadCatalog, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadCatalogScreen, LeavesTheScreenBlueInLightCyan) {
  testing_support::ScriptedProgram run;
  // Another colour and some text are put on the screen first, so that a step which cleared nothing
  // would fail.
  run.program.screen.set_colour(7, 0);
  run.program.screen.print_at(5, 5, "left over");
  run.state().fonts.catalog_file = fonts::FieldReader("FONT-AB\r\n+++END\r\n");
  screens::read_catalog(run.program);
  const core::TextScreen& s = run.screen();
  EXPECT_EQ(s.foreground(), 11);
  EXPECT_EQ(s.background(), 1);
  // The sampled cells take in both edges of the screen, row 25, and row 5, column 5, where the old
  // text began.
  for (int row : {1, 5, 25})
    for (int column : {1, 5, 80}) {
      EXPECT_EQ(s.cell(row, column).code, ' ');
      EXPECT_EQ(s.cell(row, column).bg, 1);
    }
}

// With catalog_file never set, the step must still drop the old entry, arm failure handling and go
// on to the selection screen, just as for an empty file.
TEST(ReadCatalogScreen, ACatalogThatIsNotOpenReadsAsEmpty) {
  testing_support::ScriptedProgram run;
  run.state().fonts.font_catalog = {"FONT-AB"};
  const program::Step next = screens::read_catalog(run.program);
  EXPECT_EQ(next.fn, &screens::selection_screen);
  EXPECT_TRUE(run.state().fonts.font_catalog.empty());
  EXPECT_TRUE(run.state().failure_armed);
}

}  // namespace
