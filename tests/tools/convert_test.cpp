// Conversions of the small fixture fonts of each source format: the pictures
// that come out, letters composed from their base and mark, the sample, and
// sources the converter must refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "commands.hpp"
#include "error.hpp"
#include "fixture_fonts.hpp"
#include "font_check.hpp"

namespace {

using fontsmith::HeavyLines;
using fontsmith::PixelMode;
using fontsmith_tests::Flags;
using fontsmith_tests::Rows;

struct PictureCase {
  const char* name;
  const char* source;
  Flags flags;
  int code;
  Rows expected;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
  *os << c.name;
}

class ConvertedPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ConvertedPicture, IsDrawnFromTheSource) {
  const PictureCase& c = GetParam();
  std::string bytes = fontsmith::convert_source(fontsmith_tests::options_for(c.source, c.flags));
  auto pictures = fontsmith_tests::read_back(bytes);
  EXPECT_EQ(pictures[static_cast<std::size_t>(c.code)], c.expected);
}

const Flags kHalf{.pixels = PixelMode::half};
const Flags kFull{.pixels = PixelMode::full};
const Flags kSquareInk{.pixels = PixelMode::full, .columns = 2, .ink = U'■'};
const Flags kTrim{.trim = true};
const Flags kTrimTop0{.trim = true, .top = 0};
const Flags kDouble{.lines = HeavyLines::twin};
const Flags kSingle{.lines = HeavyLines::single};
const Flags kDoubleComposed{.lines = HeavyLines::twin, .compose = U"Ä"};

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ConvertedPicture,
    ::testing::Values(
        // Twelve pixel rows as half blocks; the advance leaves one blank column.
        PictureCase{
            "bdf_half_A", "tiny.bdf", kHalf, 'A', {"▄▀▀▄ ", "█▄▄█ ", "█  █ ", "█  █ ", "     ", "     "}},
        PictureCase{
            "bdf_half_B", "tiny.bdf", kHalf, 'B', {"█▀▀▄ ", "█▄▄▀ ", "█  █ ", "█▄▄▀ ", "     ", "     "}},
        // Six pixel rows: the eight-row A gives up two of its repeated rows.
        PictureCase{
            "bdf_full_A", "tiny.bdf", kFull, 'A', {" ██  ", "█  █ ", "█  █ ", "████ ", "█  █ ", "█  █ "}},
        PictureCase{"bdf_square_ink_two_columns",
                    "tiny.bdf",
                    kSquareInk,
                    'A',
                    {"  ■■■■    ", "■■    ■■  ", "■■    ■■  ", "■■■■■■■■  ", "■■    ■■  ", "■■    ■■  "}},
        // A missing accented capital: the mark goes above, the letter keeps its baseline.
        PictureCase{"bdf_composed_A_diaeresis",
                    "tiny.bdf",
                    kHalf,
                    0x8E,
                    {"▀ ▀  ", "▄▀▀▄ ", "█▄▄█ ", "█  █ ", "     ", "     "}},
        // Three-row art: one blank row above, spacing after the trimmed glyph.
        PictureCase{
            "flf_A", "tiny.flf", kTrim, 'A', {"     ", " /\\  ", "/--\\ ", "|  | ", "     ", "     "}},
        PictureCase{"flf_A_top_0",
                    "tiny.flf",
                    kTrimTop0,
                    'A',
                    {" /\\  ", "/--\\ ", "|  | ", "     ", "     ", "     "}},
        PictureCase{
            "flf_quotation_mark", "tiny.flf", kTrim, '"', {"    ", "' ' ", "    ", "    ", "    ", "    "}},
        PictureCase{"flf_composed_A_diaeresis",
                    "tiny.flf",
                    kTrim,
                    0x8E,
                    {". .  ", " /\\  ", "/--\\ ", "|  | ", "     ", "     "}},
        // A console font without a baseline of its own stands on its capitals.
        PictureCase{"psf_A",
                    "tiny.psf",
                    Flags{},
                    'A',
                    {"  ██   ", " █  █  ", "█    █ ", "██████ ", "█    █ ", "█    █ "}},
        PictureCase{"psf_gzipped_B",
                    "tiny.psf.gz",
                    Flags{},
                    'B',
                    {"█████  ", "█    █ ", "█████  ", "█    █ ", "█    █ ", "█████  "}},
        // Heavy box lines, from a zipped and from a plain TOIlet font.
        PictureCase{"tlf_zipped_double_lines",
                    "heavy-zipped.tlf",
                    kDouble,
                    'A',
                    {"    ", "    ", "╔═╗ ", "╠═╣ ", "    ", "    "}},
        PictureCase{
            "tlf_single_lines", "heavy.tlf", kSingle, 'A', {"    ", "    ", "┌─┐ ", "├─┤ ", "    ", "    "}},
        // The source's own Ä, or one composed on request.
        PictureCase{"tlf_own_A_diaeresis",
                    "heavy.tlf",
                    kDouble,
                    0x8E,
                    {"    ", "    ", "ÄÄÄ ", "Ä Ä ", "    ", "    "}},
        PictureCase{"tlf_composed_on_request",
                    "heavy.tlf",
                    kDoubleComposed,
                    0x8E,
                    {"    ", ". . ", "╔═╗ ", "╠═╣ ", "    ", "    "}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FontCase {
  const char* source;
  Flags flags;
  // Text art of two or three rows holding a few glyphs: the fallbacks draw
  // its other letters so small that several come out alike.
  bool letters_alike = false;
};
const FontCase kEveryFixture[] = {
    {"tiny.bdf", kHalf},       {"tiny.bdf", kFull},          {"tiny.bdf", kSquareInk},
    {"tiny.flf", kTrim, true}, {"tiny.flf", Flags{}, true},  {"tiny.psf", Flags{}},
    {"tiny.psf.gz", Flags{}},  {"heavy.tlf", kSingle, true}, {"heavy-zipped.tlf", kDouble, true},
};

TEST(ConvertedFont, PassesCheckAndComesOutTheSameEveryTime) {
  for (const FontCase& c : kEveryFixture) {
    SCOPED_TRACE(c.source);
    auto options = fontsmith_tests::options_for(c.source, c.flags);
    std::string bytes = fontsmith::convert_source(options);
    EXPECT_EQ(bytes.size() % 2, 0u);
    std::vector<std::string> faults = fontsmith::check_font_bytes(bytes);
    if (c.letters_alike) {
      // The confusion check sees them, and nothing else is wrong.
      EXPECT_FALSE(faults.empty());
      for (const std::string& f : faults) EXPECT_NE(f.find("have the same picture"), std::string::npos) << f;
    } else {
      EXPECT_EQ(faults, std::vector<std::string>{});
    }
    EXPECT_EQ(fontsmith::convert_source(options), bytes);
  }
}

TEST(ConvertedFont, SampleIsTheFontsAbcCentredInTheBox) {
  auto p =
      fontsmith_tests::read_back(fontsmith::convert_source(fontsmith_tests::options_for("tiny.flf", kTrim)));
  using fontsmith_tests::columns;
  std::size_t abc = columns(p['A'][0]) + columns(p['B'][0]) + columns(p['C'][0]);
  std::string margin((42 - abc) / 2, ' ');
  for (std::size_t row = 0; row < 6; ++row)
    EXPECT_EQ(p[155][row], margin + p['A'][row] + p['B'][row] + p['C'][row]);
}

TEST(ConvertedFont, MissingCharactersAreFilled) {
  std::vector<std::string> notes;
  auto options = fontsmith_tests::options_for("tiny.flf", kTrim);
  auto p = fontsmith_tests::read_back(fontsmith::convert_source(options, &notes));
  // A missing lower-case letter takes its capital; pictographs come from the fallbacks.
  EXPECT_EQ(p['a'], p['A']);
  for (int code : {1, 127})
    EXPECT_NE(p[static_cast<std::size_t>(code)][2].find_first_not_of(' '), std::string::npos);
  auto noted = [&](const std::string& text) {
    return std::any_of(notes.begin(), notes.end(),
                       [&](const std::string& n) { return n.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(noted("Ä: composed"));
  EXPECT_TRUE(noted("☺: drawn from the fallbacks"));
}

TEST(ConvertedFont, CharacterWithoutCodePage437CodeIsRefusedByName) {
  try {
    fontsmith::convert_source(fontsmith_tests::options_for("heavy.tlf", Flags{}));
    FAIL() << "heavy box lines were accepted";
  } catch (const fontsmith::Error& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("code 65 A"), std::string::npos) << message;
    EXPECT_NE(message.find("U+250F"), std::string::npos) << message;
  }
}

TEST(ConvertedFont, BoxLineShadowOutlinesTheCastInk) {
  // A square of two by two pixels on the baseline, at two columns a pixel.
  const std::string bdf =
      "STARTFONT 2.1\nFONT_ASCENT 5\nFONT_DESCENT 1\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n"
      "STARTCHAR A\nENCODING 65\nDWIDTH 2 0\nBBX 2 2 0 0\nBITMAP\nC0\nC0\nENDCHAR\n"
      "STARTCHAR B\nENCODING 66\nDWIDTH 3 0\nBBX 3 2 0 0\nBITMAP\n40\nA0\nENDCHAR\nENDFONT\n";
  fontsmith::ConvertOptions o;
  o.pixels = PixelMode::full;
  o.columns = 2;
  o.shadow = fontsmith::Shadow::lines;
  o.small_capitals = true;
  auto p = fontsmith_tests::read_back(fontsmith_tests::convert_bytes(bdf, o, nullptr, "square.bdf"));
  EXPECT_EQ(p['A'], (Rows{"      ", "      ", "      ", "████╗ ", "████║ ", "╚═══╝ "}));
  // Two cells meeting at a corner: the lines toward them are hidden under the ink.
  EXPECT_EQ(p['B'], (Rows{"        ", "        ", "        ", "  ██╗   ", "██╔═██╗ ", "╚═╝ ╚═╝ "}));
  // Lower case as the capitals one pixel row lower.
  EXPECT_EQ(p['a'], (Rows{"      ", "      ", "      ", "      ", "████╗ ", "╚═══╝ "}));
}

TEST(ConvertedFont, FigletFontsAreReadInLatin1OrUtf8) {
  using G = std::map<char32_t, std::vector<std::string>>;
  fontsmith::ConvertOptions o;
  o.trim = true;
  // Modern FIGlet fonts keep their art in UTF-8; older ones in Latin-1 (0xC4 is Ä).
  auto utf8 = fontsmith_tests::read_back(
      fontsmith_tests::convert_bytes(fontsmith_tests::art_font(2, G{{U'A', {"█▀█", "█▀█"}}}), o));
  EXPECT_EQ(utf8['A'][2], "█▀█ ");
  auto latin1 = fontsmith_tests::read_back(
      fontsmith_tests::convert_bytes(fontsmith_tests::art_font(2, G{{U'A', {"\xC4\xC4", "\xC4 "}}}), o));
  EXPECT_EQ(latin1['A'][2], "ÄÄ ");

  struct Refused {
    const char* art;
    const char* names;
  };
  const Refused refused[] = {
      {"┏━┓", "U+250F ┏, which has no code page 437 code; a font file cannot hold it (--lines single"},
      {"▗▖ ", "U+2597 ▗, which has no code page 437 code; a font file cannot hold it (--quadrants"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.art);
    try {
      fontsmith_tests::convert_bytes(fontsmith_tests::art_font(2, G{{U'A', {r.art, r.art}}}), o);
      FAIL() << "accepted";
    } catch (const fontsmith::Error& e) {
      EXPECT_NE(std::string(e.what()).find(r.names), std::string::npos) << e.what();
    }
  }
}

TEST(ConvertedFont, QuotationMarkStaysApartFromTheApostrophe) {
  // A row cannot hold a quotation mark, so it becomes an apostrophe; drawn
  // with itself where the apostrophe is drawn with itself, each becomes two.
  using G = std::map<char32_t, std::vector<std::string>>;
  fontsmith::ConvertOptions o;
  o.trim = true;
  auto ringed = fontsmith_tests::read_back(fontsmith_tests::convert_bytes(
      fontsmith_tests::art_font(3, G{{U'"', {" _ ", "(\")"}}, {U'\'', {" _ ", "(')"}}}), o));
  EXPECT_EQ(ringed['"'][2], "(\'\') ");
  EXPECT_EQ(ringed['\''][2], "(') ");
  // Drawn otherwise, it keeps its cells.
  auto apart = fontsmith_tests::read_back(fontsmith_tests::convert_bytes(
      fontsmith_tests::art_font(3, G{{U'"', {"\" \""}}, {U'\'', {" \""}}}), o));
  EXPECT_EQ(apart['"'][1], "' ' ");
}

TEST(ConvertedFont, TallSourceKeepsEveryGlyphsTopAndBottomInk) {
  // Eight rows, capitals of seven without repeated rows (as banner.flf draws K).
  const std::vector<std::string> k = {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #", ""};
  const std::vector<std::string> h = {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #", ""};
  std::map<char32_t, std::vector<std::string>> glyphs = {{U'K', k}, {U'H', h}};
  fontsmith::ConvertOptions o;
  o.trim = true;
  auto p =
      fontsmith_tests::read_back(fontsmith_tests::convert_bytes(fontsmith_tests::art_font(8, glyphs), o));
  for (char c : {'K', 'H'}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(p[static_cast<std::size_t>(c)][0], "#   # ");
    EXPECT_EQ(p[static_cast<std::size_t>(c)][5], "#   # ");
  }
  EXPECT_EQ(std::count(p['H'].begin(), p['H'].end(), "##### "), 1);
}

// A glyph with a second BITMAP section would have rows of two widths: it is
// refused as damaged, by its name, and so is a BITMAP outside any glyph.
TEST(ConvertedFont, ABdfGlyphWithTwoBitmapsIsRefusedByName) {
  testing_support::TempDir dir;
  const std::string head =
      "STARTFONT 2.1\nFONT x\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nFONT_ASCENT 8\n"
      "FONT_DESCENT 0\nCHARS 1\n";
  const std::string a = "STARTCHAR capital_a\nENCODING 65\nDWIDTH 8 0\nBBX 8 2 0 0\nBITMAP\nFF\n81\n";
  const std::string narrow = "BBX 0 3 0 0\nBITMAP\n00\n00\n00\n";
  const struct {
    const char* name;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"twice.bdf", head + a + narrow + "ENDCHAR\nENDFONT\n", "damaged BDF glyph capital_a: a second BITMAP"},
      {"outside.bdf", head + a + "ENDCHAR\n" + narrow + "ENDCHAR\nENDFONT\n",
       "damaged BDF file: a BITMAP outside STARTCHAR ... ENDCHAR"},
  };
  for (const auto& c : cases) {
    dir.write(c.name, c.bytes);
    fontsmith::ConvertOptions o;
    o.source = dir.path() / c.name;
    o.output = dir.path() / "FONT-ZZ.DAT";
    try {
      fontsmith::convert_source(o);
      ADD_FAILURE() << c.name << " was converted";
    } catch (const fontsmith::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

TEST(ConvertedFont, UnreadableSourcesAreRefused) {
  testing_support::TempDir dir;
  struct Bad {
    const char* name;
    std::string bytes;
  };
  const Bad bad[] = {
      {"text.txt", "just some words\n"},
      {"damaged.gz",
       std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xff\xff\xff\xff\xff\xff\xff\xff", 18)},
      {"latin2.bdf",
       "STARTFONT 2.1\nFONT_ASCENT 8\nFONT_DESCENT 2\nCHARSET_REGISTRY \"ISO8859\"\n"
       "CHARSET_ENCODING \"2\"\nSTARTCHAR A\nENCODING 65\nDWIDTH 5 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n"},
      {"huge.bdf",
       "STARTFONT 2.1\nFONT_ASCENT 8\nFONT_DESCENT 2\nCHARSET_REGISTRY \"ISO10646\"\n"
       "CHARSET_ENCODING \"1\"\nSTARTCHAR A\nENCODING 65\nDWIDTH 5 0\nBBX 100000 1 0 0\nBITMAP\n80\n"
       "ENDCHAR\n"},
      {"pcf.pcf", std::string("\x01"
                              "fcp\x00\x00\x00\x00",
                              8)},
  };
  // A PSF 2 header whose width would overflow the row size computed from it.
  std::string wide(32, '\0');
  const unsigned char header[] = {0x72, 0xB5, 0x4A, 0x86, 0, 0, 0, 0, 32, 0, 0, 0, 0,    0,    0,    0,
                                  1,    0,    0,    0,    8, 0, 0, 0, 8,  0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  std::copy(std::begin(header), std::end(header), wide.begin());
  dir.write("wide.psf", wide + std::string(64, '\0'));
  fontsmith::ConvertOptions wide_options;
  wide_options.source = dir.path() / "wide.psf";
  EXPECT_THROW(fontsmith::convert_source(wide_options), fontsmith::Error);

  std::ifstream psf(fontsmith_tests::fixture("tiny.psf"), std::ios::binary);
  std::string cut(40, '\0');
  psf.read(cut.data(), 40);
  dir.write("cut.psf", cut);  // ends inside its glyphs
  fontsmith::ConvertOptions cut_options;
  cut_options.source = dir.path() / "cut.psf";
  EXPECT_THROW(fontsmith::convert_source(cut_options), fontsmith::Error);
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    dir.write(b.name, b.bytes);
    fontsmith::ConvertOptions o;
    o.source = dir.path() / b.name;
    EXPECT_THROW(fontsmith::convert_source(o), fontsmith::Error);
  }
  fontsmith::ConvertOptions missing;
  missing.source = dir.path() / "no-such-font.flf";
  EXPECT_THROW(fontsmith::convert_source(missing), fontsmith::Error);
}

}  // namespace
