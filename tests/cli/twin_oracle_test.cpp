// Our fonts' FIGfont twins with figlet and toilet as the oracles: each twin
// draws in figlet (and a .tlf in toilet) what -f CODE draws; each font made
// from a FIGlet or TOIlet font draws by default what figlet draws with its
// source; every font draws every letter of ISO 8859-1, -2 and -15, the
// fonts whose source or our drawings have them Greek and Cyrillic too, and
// a box for a character it lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/font_index.hpp"
#include "cli/run_bannerly.hpp"
#include "core/cp437.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::source_dir;

struct Bundled {
  std::string code, name, source;
  std::string twin;  // its file name in fonts/
};

std::vector<Bundled> bundled_fonts() {
  std::vector<Bundled> fonts;
  for (const std::vector<std::string>& cells : font_index_rows()) {
    Bundled f{cells.at(0), cells.at(1), cells.at(3), "bannerly-"};
    for (const char c : f.name) f.twin += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    f.twin += std::ifstream(source_dir() / "fonts" / (f.twin + ".flf")) ? ".flf" : ".tlf";
    fonts.push_back(std::move(f));
  }
  return fonts;
}

bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The rows with trailing blanks aside, and blank rows above and below the
// banner left out where `outer` says so.
std::vector<std::string> rows_of(const std::string& text, bool outer = false) {
  std::vector<std::string> rows;
  std::stringstream in(text);
  for (std::string row; std::getline(in, row);) {
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  while (outer && !rows.empty() && rows.back().empty()) rows.pop_back();
  while (outer && !rows.empty() && rows.front().empty()) rows.erase(rows.begin());
  return rows;
}

std::size_t widest(const std::vector<std::string>& rows) {
  std::size_t most = 0;
  for (const std::string& r : rows) {
    std::size_t n = 0;
    for (const char c : r) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    most = std::max(most, n);
  }
  return most;
}

Result ours(const std::string& code, const std::string& text) {
  return run({"-w", "10000", "-f", code}, text + "\n");
}

Result peer(const std::string& program, std::vector<std::string> args, const std::string& text) {
  Invocation call;
  call.program = program;
  call.args = std::move(args);
  call.input = text + "\n";
  call.environment = {{"LANG", "C.UTF-8"}, {"LC_ALL", "C.UTF-8"}};
  return run(call);
}

const std::string kAscii =
    "!\"#$%&' ()*+,-./ 0123456789 :;<=>?@ ABCDEFGHIJKLM NOPQRSTUVWXYZ [\\]^_` abcdefghijklm "
    "nopqrstuvwxyz {|}~";
// Every letter of ISO 8859-1, -2 and -15 beyond ASCII, and the euro sign.
const std::string kLatin =
    "ªµºÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿĂăĄąĆćČčĎďĐđĘęĚěĹĺĽľŁłŃńŇňŐőŒœŔŕŘřŚś"
    "ŞşŠšŢţŤťŮůŰűŸŹźŻżŽž€";
// What a source draws itself in every font: its punctuation some draw as the
// mark alone, which ours draw anew.
const std::string kLettersAndDigits = "ABCDEFGHIJKLM NOPQRSTUVWXYZ abcdefghijklm nopqrstuvwxyz 0123456789";
// The letters of ISO 8859-5 and ISO 8859-7, accented ones included.
const std::string kCyrillic =
    "ЁЂЃЄЅІЇЈЉЊЋЌЎЏАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяёђѓєѕіїјљњћќўџ";
const std::string kGreek = "ΆΈΉΊΌΎΏΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΪΫάέήίΰαβγδεζηθικλμνξοπρςστυφχψωϊϋόύώ";

// figlet draws each twin as we do, toilet each .tlf twin, on ASCII, Latin
// letters and, where the twin has them, Greek and Cyrillic.
TEST(Twins, FigletAndToiletDrawWhatWeDraw) {
  const std::string folder = (source_dir() / "fonts").string();
  for (const Bundled& f : bundled_fonts()) {
    const std::string twin = folder + "/" + f.twin;
    for (const std::string& text : {std::string("Hello World"), kAscii, kLatin, kCyrillic + " " + kGreek}) {
      // A text whose characters the twin has: both leave out a missing one, each in its way.
      const Result drawn = ours(f.code, text);
      ASSERT_EQ(drawn.status, 0) << f.code;
      if (!drawn.err.empty()) continue;
      const Result figlet = peer("/usr/bin/figlet", {"-C", "utf8", "-w", "10000", "-f", twin}, text);
      ASSERT_EQ(figlet.status, 0) << f.twin << ": " << figlet.err;
      EXPECT_EQ(rows_of(drawn.out), rows_of(figlet.out)) << f.twin << ": " << text;
      if (!ends_with(f.twin, ".tlf")) continue;
      const Result toilet = peer("/usr/bin/toilet", {"-w", "10000", "-d", folder, "-f", f.twin}, text);
      ASSERT_EQ(toilet.status, 0) << f.twin << ": " << toilet.err;
      EXPECT_EQ(rows_of(drawn.out), rows_of(toilet.out)) << f.twin << " (toilet): " << text;
    }
  }
}

// The characters a font draws from our own drawings, not its source's.
std::string drawn_by_us(const Bundled& f) {
  std::ifstream in(source_dir() / "fonts" / "drawings" / (f.code + ".txt"));
  std::string drawn;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("== ", 0) == 0) drawn += line.substr(3, line.find(' ', 3) - 3);
  return drawn;
}

// The text without the characters we draw: in those the font is ours.
std::string without(const std::string& text, const std::string& drawn) {
  std::string kept;
  for (const char c : text)
    if (drawn.find(c) == std::string::npos) kept += c;
  return kept;
}

// A font from a FIGlet or TOIlet font draws by default what figlet draws
// with its source: row for row where the source has six rows or fewer (a
// shorter one is padded with blank rows only for letters the twin adds);
// where its seven or eight rows were fitted into six, "Hello World" as wide,
// and a long text within one column in a hundred.
TEST(Twins, FontsFromFigletFontsDrawAsTheirSourceByDefault) {
  int compared = 0;
  for (const Bundled& f : bundled_fonts()) {
    if (!ends_with(f.source, ".flf") && !ends_with(f.source, ".tlf")) continue;
    std::ifstream header(f.source);
    std::string magic;
    int rows = 0;
    header >> magic >> rows;
    for (const std::string& base : {std::string("Hello World"), kLettersAndDigits}) {
      const std::string text = without(base, drawn_by_us(f));
      const Result drawn = ours(f.code, text);
      const Result figlet = peer("/usr/bin/figlet", {"-C", "utf8", "-w", "10000", "-f", f.source}, text);
      ASSERT_EQ(figlet.status, 0) << f.source << ": " << figlet.err;
      const std::size_t width = widest(rows_of(drawn.out)), source_width = widest(rows_of(figlet.out));
      if (rows <= 6)
        EXPECT_EQ(rows_of(drawn.out, true), rows_of(figlet.out, true)) << f.code << ": " << text;
      else if (base == "Hello World")
        EXPECT_EQ(width, source_width) << f.code;
      else  // the rows fitting took from a few letters let them come a column closer or keep one further
        EXPECT_LE(std::max(width, source_width) - std::min(width, source_width), source_width / 100)
            << f.code;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 2 * 14);
}

TEST(Twins, EveryFontDrawsTheLettersOfIso8859Latin) {
  for (const Bundled& f : bundled_fonts()) {
    const Result drawn = ours(f.code, kLatin);
    EXPECT_EQ(drawn.status, 0) << f.code;
    EXPECT_EQ(drawn.err, "") << f.code;
  }
}

// misc-fixed, the source of the bitmap fonts here, has Greek and Cyrillic
// (Solid takes them from misc-fixed 6x12, its Spleen source having few);
// our Standard, the default, draws them from our own drawings (and the
// letters of a Latin letter's shape as that letter); big.flf has Greek.
TEST(Twins, FontsWhoseSourceOrDrawingsHaveThemDrawGreekAndCyrillic) {
  for (const std::string code : {"TI", "DO", "CH", "SD", "RE", "SP", "ST"}) {
    const Result drawn = ours(code, kCyrillic + " " + kGreek + " Привет, Κόσμε");
    EXPECT_EQ(drawn.status, 0) << code;
    EXPECT_EQ(drawn.err, "") << code;
  }
  const Result big = ours("BI", kGreek);
  EXPECT_EQ(big.err, "");
  const Result by_default = run({}, "Привет, Κόσμε\n");
  EXPECT_EQ(by_default.err, "");
  EXPECT_EQ(by_default.out, ours("ST", "Привет, Κόσμε").out);
}

// A character no font of ours has is seen: a box as high as the capitals,
// in the font's line art or blocks, with the warning; figlet's own fonts
// leave it out, as figlet does.
TEST(Twins, ACharacterOursLackIsDrawnAsABox) {
  for (const auto& [code, top] :
       {std::pair{"ST", "+--+"}, std::pair{"SP", "█▀▀█"}, std::pair{"DO", "█▀▀█"}}) {
    const Result drawn = ours(code, "a中b");
    EXPECT_EQ(drawn.status, 0) << code;
    EXPECT_NE(
        drawn.err.find("no picture for '中' (U+4E2D) in font " + std::string(code) + "; drawn as a box"),
        std::string::npos)
        << drawn.err;
    EXPECT_NE(drawn.out.find(top), std::string::npos) << code << "\n" << drawn.out;
  }
  const Result figlets = ours("standard.flf", "a中b");
  EXPECT_NE(figlets.err.find("left out"), std::string::npos) << figlets.err;
  EXPECT_EQ(figlets.out.find("+--+"), std::string::npos) << figlets.out;
}

}  // namespace
}  // namespace cli_test
