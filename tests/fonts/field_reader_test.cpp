// The field rule on byte strings: every case gives the fields read one after
// another until a read fails; and opening refuses what is not a regular file.
#include "fonts/field_reader.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace {

using namespace std::string_literals;

struct FieldCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> fields;
};

// Cases show by name in failure messages.
void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<std::string> all_fields(fonts::FieldReader& reader) {
  std::vector<std::string> fields;
  // A reader must fail at the end; the bound keeps a looping reader from hanging the test.
  for (std::size_t i = 0; i < 1000; ++i) {
    auto field = reader.read_field();
    if (!field) return fields;
    fields.push_back(std::move(*field));
  }
  ADD_FAILURE() << "read_field never failed";
  return fields;
}

class ReadField : public testing::TestWithParam<FieldCase> {};

TEST_P(ReadField, GivesTheFieldsThenFails) {
  fonts::FieldReader reader(GetParam().bytes);
  EXPECT_EQ(all_fields(reader), GetParam().fields);
  EXPECT_FALSE(reader.read_field().has_value()) << "a failed read stays failed";
}

// Appended one after another to a text that already holds some, the fields
// are the same, trimmed and cut to their longest on their own.
TEST_P(ReadField, AppendedTheFieldsAreTheSame) {
  for (const std::size_t longest : {fonts::kLongestField, std::size_t{2}}) {
    fonts::FieldReader one_by_one(GetParam().bytes, longest);
    std::string expected = " held ";
    for (const std::string& field : all_fields(one_by_one)) expected += field;
    fonts::FieldReader appending(GetParam().bytes, longest);
    std::string text = " held ";
    std::size_t fields = 0;
    while (fields < 1000 && appending.append_field(text)) ++fields;
    EXPECT_EQ(fields, GetParam().fields.size());
    EXPECT_EQ(text, expected) << "fields of at most " << longest;
  }
}

const FieldCase kFieldCases[] = {
    // Line ends and commas.
    {"CrLfLines", "abc\r\ndef\r\n", {"abc", "def"}},
    {"CommaSplitsALine", "a,b\r\n", {"a", "b"}},
    {"LoneCrEndsAField", "a\rb\r", {"a", "b"}},
    {"EmptyLineIsAnEmptyField", "a\r\n\r\nb", {"a", "", "b"}},
    {"EmptyFieldsBetweenCommas", ",,x", {"", "", "x"}},
    {"TrailingCommaLeavesNoField", "a,", {"a"}},
    {"LastFieldWithoutLineEnd", "abc", {"abc"}},
    {"LoneLfIsDroppedAndDoesNotEnd", "a\nb\r\n", {"ab"}},
    {"CrAfterLoneLfIsDroppedToo", "a\n\rb\r\n", {"ab"}},
    {"LfAfterThatCrIsKept", "a\n\r\nb\r\n", {"a\nb"}},
    {"LfOnlyFileIsOneField", "ab\ncd\nef\n", {"abcdef"}},
    {"LfLeftIsAnEmptyField", "a\r\n\n", {"a", ""}},
    // Blanks, tabs and NULs.
    {"LeadingAndTrailingBlanksGo", "   abc   \r\n", {"abc"}},
    {"InnerBlanksStay", "a  b\r\n", {"a  b"}},
    {"LeadingTabsAndLfGo", "\t \tabc\r\n", {"abc"}},
    {"LfAmongLeadingBlanksGoes", " \n x\r\n", {"x"}},
    {"TrailingTabStays", "abc\t\r\n", {"abc\t"}},
    {"NulsAreDropped", "a\0b\0\r\n"s, {"ab"}},
    {"NulOnlyFieldIsEmpty", "\0\0\r\nx"s, {"", "x"}},
    {"OnlyBlanksFail", "   ", {}},
    {"NothingFails", "", {}},
    // Quoted fields.
    {"QuotedKeepsBlanks", "\"  a b  \"\r\n", {"  a b  "}},
    {"QuotedKeepsCommaAndLineEnds", "\"a,b\r\nc\"\r\n", {"a,b\r\nc"}},
    {"QuotedAfterBlanks", "   \"  x\"\r\n", {"  x"}},
    {"EmptyQuoted", "\"\"\r\n\"\"\r\n", {"", ""}},
    {"BlanksThenCommaAfterQuote", "\"a\"  ,b\r\n", {"a", "b"}},
    {"BlanksThenCrLfAfterQuote", "\"x\"   \r\ny", {"x", "y"}},
    {"OtherByteAfterQuoteStartsNextField", "\"a\"xyz\r\n", {"a", "xyz"}},
    {"LfAfterQuoteStartsAnUnquotedField", "\"a\"\n\"b\"\n", {"a", "\"b\""}},
    {"QuoteAfterTabIsPlainText", "\t\"x\"\r\n", {"\"x\""}},
    {"QuoteInsideUnquotedIsPlainText", "ab\"c,d\"\r\n", {"ab\"c", "d\""}},
    {"MissingClosingQuoteRunsToTheEnd", "\"abc, def\r\nghi", {"abc, def\r\nghi"}},
    {"QuotedKeepsNuls", "\"a\0b\""s, {"a\0b"s}},
    // Byte 26 is the end of the file.
    {"Byte26EndsTheFile", "a\r\nb\032c\r\n", {"a", "b"}},
    {"Byte26BeforeAField", "a\r\n  \x1a more\r\n", {"a"}},
    {"Byte26InsideQuotes", "\"ab\032cd\"\r\n", {"ab"}},
    {"Byte26First", "\032abc", {}},
};

INSTANTIATE_TEST_SUITE_P(Rules, ReadField, testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A field keeps its first kLongestField bytes; the rest is read past, and the
// next field is read as ever.
TEST(ReadFieldSize, AFieldKeepsItsFirstLongestFieldBytes) {
  const std::string huge(4 << 20, 'x');
  const std::string kept(fonts::kLongestField, 'x');
  fonts::FieldReader unquoted(huge + "\r\ny");
  EXPECT_EQ(unquoted.read_field(), kept);
  EXPECT_EQ(unquoted.read_field(), "y");
  fonts::FieldReader quoted("\"" + huge + "\",z");
  EXPECT_EQ(quoted.read_field(), kept);
  EXPECT_EQ(quoted.read_field(), "z");
  EXPECT_FALSE(quoted.read_field().has_value());
}

// An opened file read a chunk at a time gives the same fields as its bytes,
// wherever the chunks end; and only as much of it is read as the fields need.
TEST(FieldReaderOpen, ChunksGiveTheSameFieldsAsTheBytes) {
  testing_support::TempDir dir;
  for (const auto& c : kFieldCases) {
    dir.write("FIELDS.DAT", c.bytes);
    for (const std::size_t chunk : {1, 2, 3, 7, 64}) {
      auto reader = fonts::FieldReader::open("FIELDS.DAT", fonts::kLongestField, chunk);
      ASSERT_TRUE(reader.has_value());
      EXPECT_EQ(all_fields(*reader), c.fields) << c.name << " in chunks of " << chunk;
    }
  }
}

TEST(FieldReaderOpen, ReadsARegularFile) {
  testing_support::TempDir dir;
  dir.write("FONT-AB.DAT", "\" x \"\r\nb\r\n");
  auto reader = fonts::FieldReader::open("FONT-AB.DAT");
  ASSERT_TRUE(reader.has_value());
  EXPECT_EQ(all_fields(*reader), (std::vector<std::string>{" x ", "b"}));
}

TEST(FieldReaderOpen, RefusesWhatIsNotARegularFile) {
  testing_support::TempDir dir;
  std::filesystem::create_directory("FONT-AB.DAT");
  ASSERT_EQ(::mkfifo("FONT-CD.DAT", 0600), 0);
  std::filesystem::create_symlink("FONT-AB.DAT", "FONT-EF.DAT");
  for (const char* name : {"FONT-AB.DAT", "FONT-CD.DAT", "FONT-EF.DAT", "FONT-GH.DAT"})
    EXPECT_FALSE(fonts::FieldReader::open(name).has_value()) << name;
}

TEST(FieldReaderOpen, RefusesAnUnreadableFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "every file is readable to root";
  testing_support::TempDir dir;
  dir.write("FONT-AB.DAT", "\"x\"\r\n");
  std::filesystem::permissions("FONT-AB.DAT", std::filesystem::perms::none);
  EXPECT_FALSE(fonts::FieldReader::open("FONT-AB.DAT").has_value());
}

}  // namespace
