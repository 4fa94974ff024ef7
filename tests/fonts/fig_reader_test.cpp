// The FIGlet and TOIlet reader: the header's fields, the required characters
// in their order, code tags in each base, rows with their end marks and
// hardblanks, the two encodings, damaged and oversized fonts, and the same
// font whether it comes whole, in pieces of any size, or compressed.
#include "fonts/fig_reader.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp437.hpp"
#include "fonts/field_reader.hpp"
#include "fonts/unpack.hpp"
#include "support/temp_dir.hpp"

namespace {

using fonts::FigFont;
using fonts::kHardblank;

// A font of `height` rows: each required character drawn as itself with one
// end mark per row (two on the last), then the lines of `tail` as they are.
std::string font_text(const std::string& header, int height, const std::string& tail = "") {
  std::string out = header + "\n";
  std::vector<std::string> required;
  for (int c = 32; c < 127; ++c) required.emplace_back(1, static_cast<char>(c));
  for (const char* deutsch : {"\xC4", "\xD6", "\xDC", "\xE4", "\xF6", "\xFC", "\xDF"})
    required.emplace_back(deutsch);
  for (const std::string& ch : required)
    for (int r = 0; r < height; ++r) out += (ch == "@" ? "a" : ch) + (r + 1 == height ? "@@\n" : "@\n");
  return out + tail;
}

std::u32string row(const FigFont& font, char32_t ch, int r) {
  const fonts::FigGlyph* g = font.glyph(ch);
  return g ? std::u32string(g->row(r)) : U"(none)";
}

FigFont read(const std::string& bytes) {
  fonts::FigResult result = fonts::read_fig_font(bytes);
  EXPECT_TRUE(result.font) << result.problem;
  return result.font ? std::move(*result.font) : FigFont{};
}

std::string fixture_bytes(const std::string& name) {
  std::ifstream in(testing_support::source_dir() / "tests" / "tools" / "fixtures" / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FigReader, ReadsTheHeadersFields) {
  struct Case {
    std::string header;
    int height, baseline, max_length, old_layout;
    std::optional<int> full_layout;
    fonts::PrintDirection direction;
    std::vector<std::string> comments;
  };
  const Case cases[] = {
      {"flf2a$ 2 1 20 15 3 0 143 229\none\n\ntwo",
       2,
       1,
       20,
       15,
       143,
       fonts::PrintDirection::left_to_right,
       {"one", "", "two"}},
      {"flf2a$ 1 1 8 -1 0 1", 1, 1, 8, -1, std::nullopt, fonts::PrintDirection::right_to_left, {}},
      // Fields after the known ones, and anything after a field that is no
      // number, are ignored; a full_layout out of its range is kept as figlet
      // keeps it, bit by bit.
      {"flf2a$ 2 1 12 -1 0 0 -2 12 34 63 HIKE", 2, 1, 12, -1, -2, fonts::PrintDirection::left_to_right, {}},
      {"flf2a$ 2 1 8 15 0 1x 24463", 2, 1, 8, 15, std::nullopt, fonts::PrintDirection::right_to_left, {}},
      {"flf2a$2 +1 8 15 0 0 99999.5", 2, 1, 8, 15, 99999, fonts::PrintDirection::left_to_right, {}},
      // A byte-order mark before the signature is skipped.
      {"\xEF\xBB\xBF"
       "flf2a$ 1 1 8 0 0",
       1,
       1,
       8,
       0,
       std::nullopt,
       fonts::PrintDirection::left_to_right,
       {}},
      {"tlf2a\x7f 3 2 9 0 1\nby someone",
       3,
       2,
       9,
       0,
       std::nullopt,
       fonts::PrintDirection::left_to_right,
       {"by someone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const FigFont font = read(font_text(c.header, c.height));
    EXPECT_EQ(font.height, c.height);
    EXPECT_EQ(font.baseline, c.baseline);
    EXPECT_EQ(font.max_length, c.max_length);
    EXPECT_EQ(font.old_layout, c.old_layout);
    EXPECT_EQ(font.full_layout, c.full_layout);
    EXPECT_EQ(font.direction, c.direction);
    EXPECT_EQ(font.comments, c.comments);
    EXPECT_EQ(font.codes().size(), 102u);
  }
}

// The 102 required characters come in a fixed order: printable ASCII, then
// Ä Ö Ü ä ö ü ß; each has the font's height.
TEST(FigReader, TakesTheRequiredCharactersInTheirOrder) {
  const FigFont font = read(font_text("flf2a$ 2 2 4 -1 0", 2));
  ASSERT_EQ(font.codes().size(), 102u);
  EXPECT_EQ(font.codes().front(), U' ');
  EXPECT_EQ(font.codes()[94], U'~');
  EXPECT_EQ(std::u32string(font.codes().begin() + 95, font.codes().end()), U"ÄÖÜäöüß");
  EXPECT_EQ(row(font, U'A', 0), U"A");
  EXPECT_EQ(row(font, U'A', 1), U"A");
  EXPECT_EQ(row(font, U'ß', 1), U"ß");
  for (const char32_t ch : font.codes()) EXPECT_EQ(font.glyph(ch)->height(), 2);
  EXPECT_EQ(font.glyph(U'é'), nullptr);
}

TEST(FigReader, RowsLoseTheirEndMarksAndKeepHardblanks) {
  struct Case {
    std::string line;  // one row of 'X', the last row of the font
    std::u32string row;
  };
  const Case cases[] = {
      {"ab@", U"ab"},   {"ab@@", U"ab"},  {"ab@@@", U"ab"}, {"a b  @", U"a b  "},
      {"ab@  ", U"ab"}, {"ab#\t", U"ab"}, {"ab@\r", U"ab"}, {"$a$@", U"\uFFFFa\uFFFF"},
      {"@", U""},       {"", U""},        {"  ", U""},      {"a@b@", U"a@b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string tail = "88\n" + c.line + "\n";
    const FigFont font = read(font_text("flf2a$ 1 1 4 -1 0", 1, tail));
    EXPECT_EQ(row(font, 88, 0), c.row);
  }
  // Windows line ends throughout.
  std::string crlf;
  for (const char c : font_text("flf2a$ 2 2 4 -1 0", 2))
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(row(read(crlf), U'Q', 1), U"Q");
  EXPECT_EQ(kHardblank, U'\uFFFF');
}

// Code tags in decimal, octal (0-led) and hex, followed by a comment or not;
// a later picture of a code replaces an earlier one; negative codes and codes
// beyond Unicode are kept for control files to reach, not listed; codes past
// 32 bits are skipped with their rows.
TEST(FigReader, ReadsCodeTagsInEachBaseAndSkipsNegativeOnes) {
  const std::string tail =
      "300 LATIN CAPITAL LETTER I WITH BREVE\nd@@\n"
      "0455\no@@\n"
      "0x12E\nh@@\n"
      "0X12f\nH@@\n"
      "-5 a translation table\nn@@\n"
      "-0x10\nN@@\n"
      "0x110000\nu@@\n"
      "0x100000000\nt@@\n"
      "302\nlater@@\n"
      "+304\np@@\n"
      "305abc\nq@@\n";
  const FigFont font = read(font_text("flf2a$ 1 1 4 -1 0", 1, tail));
  EXPECT_EQ(row(font, 300, 0), U"d");
  EXPECT_EQ(row(font, 0455, 0), U"o");
  EXPECT_EQ(row(font, 0x12E, 0), U"later");
  EXPECT_EQ(row(font, 0x12F, 0), U"H");
  EXPECT_EQ(row(font, 304, 0), U"p");
  EXPECT_EQ(row(font, 305, 0), U"q");
  EXPECT_EQ(font.codes().size(), 102u + 6);
  for (const char32_t ch : font.codes()) EXPECT_LE(ch, 0x10FFFFu);
  EXPECT_EQ(row(font, *fonts::code_character(-5), 0), U"n");
  EXPECT_EQ(row(font, *fonts::code_character(-0x10), 0), U"N");
  EXPECT_EQ(row(font, 0x110000, 0), U"u");
  EXPECT_FALSE(fonts::code_character(0x100000000));
}

// The standard leaves these open; figlet keeps what it has read.
TEST(FigReader, ADamagedEndKeepsWhatWasRead) {
  // The characters end at the first line that is not a code tag.
  const FigFont stopped =
      read(font_text("flf2a$ 1 1 4 -1 0", 1, "300\nd@@\n\n301\ne@@\nnot a tag\n302\nf@@\n"));
  EXPECT_EQ(row(stopped, 300, 0), U"d");
  EXPECT_EQ(stopped.glyph(301), nullptr);
  EXPECT_EQ(stopped.glyph(302), nullptr);
  // A font that ends inside a character keeps it, its missing rows blank.
  const FigFont cut = read(font_text("flf2a$ 3 3 4 -1 0", 3, "300\nd@\ne@"));
  EXPECT_EQ(row(cut, 300, 0), U"d");
  EXPECT_EQ(row(cut, 300, 1), U"e");
  EXPECT_EQ(row(cut, 300, 2), U"");
  // A font that ends among the required characters keeps those it has.
  const std::string whole = font_text("flf2a$ 1 1 4 -1 0", 1);
  const FigFont short_font = read(whole.substr(0, whole.find("B@@")));
  EXPECT_EQ(row(short_font, U'A', 0), U"A");
  EXPECT_EQ(short_font.glyph(U'B'), nullptr);
}

TEST(FigReader, FigletFontsAreUtf8WhenAllOfThemIsElseLatin1ToiletFontsUtf8) {
  // é in UTF-8 is the bytes C3 A9; in Latin-1 they are Ã and ©.
  const std::string utf8_row = "300\n\xC3\xA9@@\n";
  // The Deutsch characters of font_text are Latin-1 bytes: the whole font is Latin-1.
  const FigFont l = read(font_text("flf2a$ 1 1 4 -1 0", 1, utf8_row));
  EXPECT_EQ(row(l, 300, 0), U"Ã©");
  EXPECT_EQ(row(l, U'Ä', 0), U"Ä");
  // One byte that is not UTF-8 after the last character still makes it Latin-1.
  std::string ascii = font_text("flf2a$ 1 1 4 -1 0", 1);
  for (const char* deutsch : {"\xC4", "\xD6", "\xDC", "\xE4", "\xF6", "\xFC", "\xDF"})
    ascii.replace(ascii.find(deutsch), 1, "x");
  EXPECT_EQ(row(read(ascii + utf8_row), 300, 0), U"é");
  EXPECT_EQ(row(read(ascii + utf8_row + "end\xFF\n"), 300, 0), U"Ã©");
  // A TOIlet font is UTF-8; a byte that is not decodes as itself.
  const FigFont t = read(font_text("tlf2a$ 1 1 4 -1 0", 1, utf8_row + "301\n\xFF\xE2\x96\x88@@\n"));
  EXPECT_EQ(row(t, 300, 0), U"é");
  EXPECT_EQ(row(t, 301, 0), U"\u00FF█");
}

TEST(FigReader, RefusesWhatIsNoFont) {
  struct Case {
    std::string bytes;
    std::string problem;
  };
  const Case cases[] = {
      {"", "no flf2a or tlf2a header"},
      {"just words\n", "no flf2a or tlf2a header"},
      {"flf2\n", "no flf2a or tlf2a header"},
      {"flf2a\n", "damaged header (no hardblank)"},
      {"flf2a$ 6 5 x 0 0\n", "damaged header (max_length \"x\")"},
      {"flf2a$ 6 5 10\n", "damaged header (old_layout missing)"},
      {"flf2a$ 6 5 16 0x10 0\n", "damaged header (comment lines \"x10\")"},
      {"flf2a$ 6 + 16 0 0\n", "damaged header (baseline \"+\")"},
      {"flf2a$ 0 0 10 0 0\n", "damaged header (height 0)"},
      {"flf2a$ 1001 5 10 0 0\n", "damaged header (height 1001)"},
      {"flf2a$ 2 2 10 0 -1\n", "damaged header (comment lines -1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const fonts::FigResult result = fonts::read_fig_font(c.bytes);
    EXPECT_FALSE(result.font);
    EXPECT_EQ(result.problem, c.problem);
  }
}

// What a font's pictures may take is capped: a font of many wide characters
// is refused once they pass the cap, however few bytes hold them.
TEST(FigReader, RefusesAFontWhosePicturesPassTheCap) {
  const std::string wide_row(2000, 'x');
  std::string tail;
  for (int code = 300; code < 1000; ++code) tail += std::to_string(code) + "\n" + wide_row + "@@\n";
  const fonts::FigResult result = fonts::read_fig_font(font_text("flf2a$ 1 1 4 -1 0", 1, tail));
  EXPECT_FALSE(result.font);
  EXPECT_EQ(result.problem, "its pictures need more than 4 MiB");
  // A row keeps at most its first kLongestField cells.
  const FigFont long_row = read(
      font_text("flf2a$ 1 1 4 -1 0", 1, "300\n" + std::string(fonts::kLongestField + 500, 'y') + "@@\n"));
  EXPECT_EQ(row(long_row, 300, 0), std::u32string(fonts::kLongestField, U'y'));
}

// A character drawn again replaces its picture, also in what the pictures
// are counted to take: a font that draws one wide character a thousand times
// is as small as one that draws it once.
TEST(FigReader, APictureDrawnAgainIsCountedOnce) {
  const std::string wide_row(2000, 'x');
  std::string tail;
  for (int i = 0; i < 1000; ++i) tail += "300\n" + (i % 2 == 0 ? wide_row : "y") + "@@\n";
  const FigFont font = read(font_text("flf2a$ 1 1 4 -1 0", 1, tail));
  EXPECT_EQ(row(font, 300, 0), U"y");
  std::size_t pictures = 0;
  for (const char32_t ch : font.codes()) pictures += font.glyph(ch)->bytes();
  EXPECT_GE(font.pictures_bytes(), pictures);
  EXPECT_LE(font.pictures_bytes(), pictures + font.codes().size() * 64) << "more than the map's share";
}

// The reader takes the bytes in pieces of any size and reads the same font.
TEST(FigReader, ReadsTheSameFontInPiecesOfAnySize) {
  for (const std::string& bytes :
       {font_text("flf2a$ 2 2 4 -1 1\ncomment", 2, "0x100\n\xC3\xA9@\n\xC3\xA9@@\n"),
        font_text("flf2a$ 2 2 4 -1 0", 2, "300\na@\nb@@\n"), fixture_bytes("heavy.tlf")}) {
    const FigFont whole = read(bytes);
    for (const std::size_t piece : {1u, 2u, 3u, 5u, 64u, 4096u}) {
      SCOPED_TRACE(piece);
      fonts::FigResult result = fonts::read_fig_font([&](const fonts::ByteSink& sink) {
        for (std::size_t at = 0; at < bytes.size(); at += piece)
          if (!sink(std::string_view(bytes).substr(at, piece))) return fonts::Unpacked::stopped;
        return fonts::Unpacked::whole;
      });
      ASSERT_TRUE(result.font) << result.problem;
      ASSERT_EQ(result.font->codes(), whole.codes());
      for (const char32_t ch : whole.codes()) EXPECT_EQ(*result.font->glyph(ch), *whole.glyph(ch));
      EXPECT_EQ(result.font->comments, whole.comments);
    }
  }
}

TEST(FigReader, ReadsCompressedFontsAsThePlainOnes) {
  const FigFont plain = read(fixture_bytes("heavy.tlf"));
  const FigFont zipped = read(fixture_bytes("heavy-zipped.tlf"));
  ASSERT_EQ(zipped.codes(), plain.codes());
  for (const char32_t ch : plain.codes()) EXPECT_EQ(*zipped.glyph(ch), *plain.glyph(ch));
  EXPECT_EQ(row(plain, U'A', 0), U"┏━┓");

  const std::string zip = fixture_bytes("heavy-zipped.tlf");
  EXPECT_EQ(fonts::read_fig_font(zip.substr(0, zip.size() / 2)).problem, "its compressed data is damaged");
}

}  // namespace
