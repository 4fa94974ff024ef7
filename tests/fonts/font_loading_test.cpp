// Font files into glyph-table slots: tables of file contents for one file,
// finding files without regard to case, and load_fonts over the chosen files.
#include "fonts/font_loading.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/folder_lookup.hpp"
#include "screens/startup/loading.hpp"
#include "support/screen_check.hpp"
#include "support/scripted_program.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace std::string_literals;
using testing_support::TempDir;

// A full slot is codes 1 to 157 with six rows each, 157 * 6 = 942. It has to equal the number of
// entries slot_fields collects, since expected lists are padded to this length.
constexpr int kFields = 942;

// Field k (from 1) of a test font: blanks at both ends so that losing them shows.
std::string row_text(int k) {
  // Code and row are worked out from k so that a misplaced field names where it belongs: k = 8
  // gives two blanks, code 7 / 6 + 1 = 2 and row 7 % 6 + 1 = 2, so "  c2r2 ".
  return std::string(k % 3, ' ') + "c" + std::to_string((k - 1) / 6 + 1) + "r" +
         std::to_string((k - 1) % 6 + 1) + " ";
}

// Every row is quoted, because the reader strips the outer blanks of unquoted rows and the blanks
// of row_text would be lost.
std::string quoted_font(int fields) {
  std::string bytes;
  for (int k = 1; k <= fields; ++k) bytes += "\"" + row_text(k) + "\"\r\n";
  return bytes;
}

// The entries of one slot as fields in file order, 942 of them.
std::vector<std::string> slot_fields(const fonts::GlyphTable& table, int slot) {
  std::vector<std::string> fields;
  // Code 0 and row 0 are left out: the first field of a file belongs at code 1, row 1, and the
  // rows of one code come before the next code.
  for (int code = 1; code <= fonts::kLastCode; ++code)
    for (int row = 1; row <= 6; ++row) fields.push_back(table.entry(slot, code, row));
  return fields;
}

std::vector<std::string> expected_fields(std::vector<std::string> read) {
  // Padding with empty strings makes each comparison also check that entries the file did not
  // reach are empty: three fields read leave 939 that must be "".
  read.resize(kFields);
  return read;
}

std::vector<std::string> quoted_rows(int fields) {
  std::vector<std::string> rows;
  for (int k = 1; k <= fields; ++k) rows.push_back(row_text(k));
  return rows;
}

// The standard fixes the sequence mt19937 gives for a seed, so a seed named in a failure message
// brings back the same bytes.
std::string garbage(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  return bytes;
}

struct FontCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> fields;  // what the slot holds, in file order
};

// Cases show by name in failure messages.
void PrintTo(const FontCase& c, std::ostream* os) {
  *os << c.name;
}

// One field of 1,048,576 characters, of which the slot may keep the first kLongestField. It has to
// stand above kFontCases, whose initializer reads it.
const std::string kHuge(1 << 20, '#');

// Byte 26 ends the input: in its case fields 301 to 942 still follow in the bytes, yet only 300
// are expected. Quotes decide how a row is read: unquoted "c,d" gives two fields and loses outer
// blanks, while " e " in quotes keeps them. A quote that is not closed takes in everything up to
// the end, line ends included.
const FontCase kFontCases[] = {
    {"FullQuotedFont", quoted_font(kFields), quoted_rows(kFields)},
    {"EndsAfterField600", quoted_font(600), quoted_rows(600)},
    {"Byte26MidFile", quoted_font(300) + "\x1a" + quoted_font(kFields).substr(quoted_font(300).size()),
     quoted_rows(300)},
    {"FieldsAfter942AreNotRead", quoted_font(kFields) + "\"extra\"\r\n", quoted_rows(kFields)},
    {"UnquotedRowsLoseTheirBlanksAndSplitAtCommas",
     "  a b  \r\nc,d\r\n\" e \"\r\n",
     {"a b", "c", "d", " e "}},
    {"SingleHugeField", kHuge, {kHuge.substr(0, fonts::kLongestField)}},
    {"MissingClosingQuote", "\"ok\"\r\n\"unclosed, row\r\nmore", {"ok", "unclosed, row\r\nmore"}},
    {"NoLineEnds", "\"a\"\"b\"\"c\"", {"a", "b", "c"}},
    {"EmptyFile", "", {}},
};

class LoadFontFile : public testing::TestWithParam<FontCase> {};

TEST_P(LoadFontFile, FillsTheSlotInFieldOrder) {
  TempDir dir;
  // The load below gives a bare file name, so it relies on TempDir having made its folder the
  // current one.
  dir.write("FONT-AB.DAT", GetParam().bytes);
  auto table = std::make_unique<fonts::GlyphTable>();
  ASSERT_TRUE(fonts::load_font_file(*table, 2, "FONT-AB.DAT"));
  EXPECT_EQ(slot_fields(*table, 2), expected_fields(GetParam().fields));
  // Slot 2 has neighbours on both sides, so a field written past either end of the slot would show
  // here.
  for (int slot : {0, 1, 3, 4}) EXPECT_EQ(slot_fields(*table, slot), expected_fields({})) << "slot " << slot;
  for (int row = 0; row <= 6; ++row) EXPECT_EQ(table->entry(2, 0, row), "") << "code 0 stays empty";
}

INSTANTIATE_TEST_SUITE_P(Files, LoadFontFile, testing::ValuesIn(kFontCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadFontFileBadInput, BinaryGarbageFillsWhatItsFieldsGive) {
  TempDir dir;
  // Sizes run from 4096 + 997 = 5093 bytes to 4096 + 20 * 997 = 24036.
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const std::string bytes = garbage(4096 + seed * 997, seed);
    dir.write("FONT-AB.DAT", bytes);
    auto table = std::make_unique<fonts::GlyphTable>();
    ASSERT_TRUE(fonts::load_font_file(*table, 1, "FONT-AB.DAT"));
    // The expected fields come from FieldReader over the same bytes, so this test checks how
    // load_font_file places and pads fields, not how they are parsed. The loop ends at 942 fields
    // or when the reader has no more.
    std::vector<std::string> read;
    fonts::FieldReader reader(bytes);
    while (read.size() < kFields)
      if (auto field = reader.read_field())
        read.push_back(*field);
      else
        break;
    EXPECT_EQ(slot_fields(*table, 1), expected_fields(read)) << "seed " << seed;
  }
}

TEST(LoadFontFileBadInput, WhatCannotBeOpenedLeavesTheSlotAsItWas) {
  TempDir dir;
  // A folder has the name but cannot be read as a font; the second name does not exist at all.
  // Both must give false.
  std::filesystem::create_directory("FONT-DI.DAT");
  auto table = std::make_unique<fonts::GlyphTable>();
  EXPECT_FALSE(fonts::load_font_file(*table, 1, "FONT-DI.DAT"));
  EXPECT_FALSE(fonts::load_font_file(*table, 1, "FONT-NO.DAT"));
  EXPECT_EQ(slot_fields(*table, 1), expected_fields({}));
}

struct FindCase {
  const char* name;
  std::vector<std::string> files;
  std::string wanted;
  std::string found;  // empty: none
};

// Cases show by name in failure messages.
void PrintTo(const FindCase& c, std::ostream* os) {
  *os << c.name;
}

// Several files can match when only case differs. The exact spelling is taken first, then one
// whose base name is spelled as wanted, then the first in byte order, where 'F' (0x46) comes
// before 'f' (0x66). These cases need a file system that tells case apart, or their files would
// fall together.
const FindCase kFindCases[] = {
    {"SameSpelling", {"FONT-AB.dat"}, "FONT-AB.dat", "FONT-AB.dat"},
    {"UpperCaseOnDisk", {"FONT-AB.DAT"}, "FONT-AB.dat", "FONT-AB.DAT"},
    {"LowerCaseOnDisk", {"font-ab.dat"}, "FONT-AB.dat", "font-ab.dat"},
    {"ExactSpellingWins", {"FONT-AB.DAT", "FONT-AB.dat", "font-ab.dat"}, "FONT-AB.dat", "FONT-AB.dat"},
    {"BaseNameSpellingWins", {"font-ab.dat", "FONT-AB.DAT", "Font-Ab.Dat"}, "FONT-AB.dat", "FONT-AB.DAT"},
    {"OtherwiseByteOrder", {"font-ab.dat", "Font-ab.dAt"}, "FONT-AB.dat", "Font-ab.dAt"},
    {"NoSuchFile", {"FONT-AB.DAT"}, "FONT-CD.dat", ""},
    {"PrefixIsNoMatch", {"FONT-AB.DAT.BAK", "XFONT-AB.DAT"}, "FONT-AB.dat", ""},
    {"NoOtherFolder", {"FONT-AB.DAT"}, "../FONT-AB.dat", ""},
    {"EmptyName", {"FONT-AB.DAT"}, "", ""},
};

class FindFileNocase : public testing::TestWithParam<FindCase> {};

TEST_P(FindFileNocase, FindsTheFileOfThisFolder) {
  TempDir dir;
  for (const std::string& file : GetParam().files) dir.write(file, "x");
  const auto found = core::find_file_nocase(GetParam().wanted);
  if (GetParam().found.empty()) {
    // The streamed *found is evaluated only when the expectation fails, which is when there is a
    // value to read.
    EXPECT_FALSE(found.has_value()) << *found;
  } else {
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->filename().string(), GetParam().found);
    // The paths are compared by the file they lead to, so the result may be relative as long as it
    // resolves from the current folder.
    EXPECT_TRUE(std::filesystem::equivalent(*found, dir.path() / GetParam().found));
  }
}

// The case names become part of the test names, so googletest needs them unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Names, FindFileNocase, testing::ValuesIn(kFindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// load_fonts over the chosen catalog entries, as the loading screen runs it.
class LoadFonts : public testing::Test {
 protected:
  // Both numberings start at 1: choices[i] is the position of an entry in the catalog and goes to
  // slot i + 1. With choices {2, 1}, slot 1 gets the second entry and slot 2 the first.
  void choose(std::vector<std::string> entries, std::vector<int> choices) {
    st().font_catalog = std::move(entries);
    for (std::size_t i = 0; i < choices.size(); ++i)
      st().font_choice.choose(static_cast<int>(i) + 1, choices[i]);
    st().choice_index = static_cast<int>(choices.size());
  }
  fonts::FontState& st() { return run.state().fonts; }
  std::vector<std::string> slot(int n) { return slot_fields(st().glyph_table, n); }

  // Declared before run, so the folder is set up first and outlives the program that works in it.
  TempDir dir;
  testing_support::ScriptedProgram run;
};

TEST_F(LoadFonts, TwoFilesGoToSlotsOneAndTwo) {
  dir.write("FONT-AB.DAT", quoted_font(kFields));
  dir.write("font-cd.dat", "\"x\"\r\n");
  st().glyph_table.set(3, 65, 1, "kept");
  // The choices cross over, so a loader that went by catalog order instead of choice order would
  // fail.
  choose({"FONT-AB", "font-cd"}, {2, 1});
  screens::load_fonts(run.program);
  EXPECT_EQ(slot(1), expected_fields({"x"}));
  EXPECT_EQ(slot(2), expected_fields(quoted_rows(kFields)));
  EXPECT_EQ(st().glyph_table.entry(3, 65, 1), "kept") << "slots above choice_index are not touched";
  EXPECT_EQ(testing_support::dump(run.terminal.shown()).find("NOT READABLE"), std::string::npos);
}

TEST_F(LoadFonts, TheSameEntryTwiceFillsBothSlots) {
  dir.write("FONT-AB.DAT", quoted_font(kFields));
  choose({"FONT-AB"}, {1, 1});
  screens::load_fonts(run.program);
  EXPECT_EQ(slot(1), expected_fields(quoted_rows(kFields)));
  EXPECT_EQ(slot(2), slot(1));
}

TEST_F(LoadFonts, UnreadableFilesGiveEmptyFontsAndLoadingGoesOn) {
  dir.write("FONT-OK.DAT", quoted_font(12));
  std::filesystem::create_directory("FONT-DI.DAT");
  const struct {
    const char* entry;
  } unreadable[] = {{"FONT-NO"}, {"FONT-DI"}, {""}};
  for (const auto& u : unreadable) {
    // Without this, slot 2 would still hold the twelve rows of the round before and could not show
    // that loading went on past the unreadable file.
    st().glyph_table.reset();
    choose({u.entry, "FONT-OK"}, {1, 2});
    screens::load_fonts(run.program);
    EXPECT_EQ(slot(1), expected_fields({})) << "entry '" << u.entry << "'";
    EXPECT_EQ(slot(2), expected_fields(quoted_rows(12))) << "entry '" << u.entry << "'";
    // The user is told, on the screen as it was shown while loading.
    EXPECT_NE(testing_support::dump(run.terminal.shown()).find(std::string(u.entry) + " NOT READABLE"),
              std::string::npos)
        << testing_support::dump(run.terminal.shown());
  }
}

TEST_F(LoadFonts, OnlyChoiceIndexFilesAreLoaded) {
  dir.write("FONT-AB.DAT", quoted_font(6));
  choose({"FONT-AB"}, {1, 1});
  // This must follow choose, which sets choice_index to 2. The second choice stays recorded but
  // now lies past the count.
  st().choice_index = 1;
  screens::load_fonts(run.program);
  EXPECT_EQ(slot(1), expected_fields(quoted_rows(6)));
  EXPECT_EQ(slot(2), expected_fields({}));
}

}  // namespace
