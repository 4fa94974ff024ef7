// The confusion check: copies of fonts made to draw characters alike. Two
// required characters drawn alike fail, save the pairs a font may draw alike
// by design; letters that differ in one row or two units are warned about;
// pixel fonts are compared on their pixels, text art on its cells; the
// bundled fonts with their sources' narrow W, M and N restored are flagged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/cp437.hpp"
#include "fixture_fonts.hpp"
#include "font_check.hpp"

namespace {

using Picture = std::array<std::string, 6>;  // UTF-8 rows
using fontsmith_tests::join;
using fontsmith_tests::Lines;  // CP437
using fontsmith_tests::split;

// A font file with some pictures replaced.
class FontCopy {
 public:
  // The copy holds the file as separate lines, so each change touches six of them and leaves the
  // rest as read.
  explicit FontCopy(const std::string& bytes) : lines_(split(bytes)) {}
  Picture picture(int code) const {
    Picture p;
    for (int r = 0; r < 6; ++r) {
      // Codes count from 1 and rows from 0: code 33 takes the lines with index 192 to 197. The
      // first and last byte of a line are its quotation marks, which are cut off before the change
      // to UTF-8.
      const std::string& line = lines_[static_cast<std::size_t>((code - 1) * 6 + r)];
      p[static_cast<std::size_t>(r)] = core::cp437_to_utf8(line.substr(1, line.size() - 2));
    }
    return p;
  }
  // The inverse of picture: rows go back to CP437 and get their quotation marks again. Widths are
  // not compared, so the caller must pass six rows of equal width, or check reports that instead.
  // Returning the font lets calls be chained.
  FontCopy& set(int code, const Picture& p) {
    for (int r = 0; r < 6; ++r)
      lines_[static_cast<std::size_t>((code - 1) * 6 + r)] =
          "\"" + core::cp437(p[static_cast<std::size_t>(r)]) + "\"";
    return *this;
  }
  // The source comes first here, while set takes the target first. The picture is read out in full
  // before any line is written.
  FontCopy& copy(int from, int to) { return set(to, picture(from)); }
  // The file is put together anew for every call, so a report shows the pictures as they are at
  // that moment.
  fontsmith::CheckReport check() const { return fontsmith::check_font(join(lines_)); }
  std::string bytes() const { return join(lines_); }

 private:
  Lines lines_;
};

// True if some message contains the part, wherever it stands, so a prefix such as "H and " covers
// every pair that begins with H.
bool holds(const std::vector<std::string>& messages, const std::string& part) {
  return std::any_of(messages.begin(), messages.end(),
                     [&](const std::string& m) { return m.find(part) != std::string::npos; });
}

std::string sound_art_font() {
  fontsmith::ConvertOptions o;
  o.trim = true;
  return fontsmith_tests::convert_bytes(fontsmith_tests::sound_art_source(), o);
}

// The picture with every row begun by a blank: the same drawing, moved.
Picture moved_right(Picture p) {
  // Each row grows by the same one column, so the widths still agree.
  for (std::string& row : p) row.insert(0, " ");
  return p;
}

TEST(ConfusionCheck, RequiredCharactersDrawnAlikeFailSaveThoseAlikeByDesign) {
  const FontCopy sound(sound_art_font());
  // The start must be without faults, since the cases below compare the whole list and not just
  // one message.
  ASSERT_EQ(sound.check().faults, std::vector<std::string>{});
  struct Case {
    const char* name;
    int from, to;
    bool moved;
    const char* fault;  // empty: none
  };
  const Case cases[] = {
      {"bang_as_capital_i", 'I', '!', false,
       "code 33 ! (U+0021) and code 73 I (U+0049) have the same picture"},
      {"paren_as_bracket", '[', '(', false,
       "code 40 ( (U+0028) and code 91 [ (U+005B) have the same picture"},
      {"the_same_drawing_further_right", '<', '{', true,
       "code 60 < (U+003C) and code 123 { (U+007B) have the same picture"},
      {"zero_as_capital_o", 'O', '0', false, ""},
      {"one_as_capital_i", 'I', '1', false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on a fresh copy, so the pictures of earlier cases do not add up.
    FontCopy font = sound;
    // The picture is read from the untouched font. The moved case is one column wider than its
    // model, and it must still count as the same drawing.
    font.set(c.to, c.moved ? moved_right(sound.picture(c.from)) : sound.picture(c.from));
    const std::vector<std::string> faults = font.check().faults;
    if (*c.fault)
      EXPECT_EQ(faults, std::vector<std::string>{c.fault});
    else
      EXPECT_EQ(faults, std::vector<std::string>{});
  }
}

TEST(ConfusionCheck, LettersNearlyAlikeAreWarnedAbout) {
  const FontCopy sound(sound_art_font());
  struct Case {
    const char* name;
    char letter;
    Picture picture;
    const char* warning;
  };
  // W differs from H in two cells, both in row 3, so it is reported by its row. N differs in one
  // cell in row 1 and one in row 5, so it is reported by its cells. The small e adds to c in row 5
  // alone.
  const Case cases[] = {
      {"one_row_apart",
       'W',
       {"|  | ", "|  | ", "|/\\| ", "|  | ", "|  | ", "     "},
       "H and W differ in only one row"},
      {"two_cells_apart",
       'N',
       {"|\\ | ", "|  | ", "|--| ", "|  | ", "| \\| ", "     "},
       "H and N differ in only 2 cells"},
      {"small_letters",
       'e',
       {"     ", "     ", "     ", " _   ", "(/_  ", "     "},
       "c and e differ in only one row"},
  };
  FontCopy font = sound;
  // H gets plain bars and a crossbar, so that the distance of the W and N above from it is known
  // exactly.
  font.set('H', {"|  | ", "|  | ", "|--| ", "|  | ", "|  | ", "     "});
  // Small letters stand on the capitals' baseline, as check asks.
  font.set('c', {"     ", "     ", "     ", " _   ", "(_   ", "     "});
  // Without this, a warning that the new H causes by itself could be mistaken for the result of a
  // case.
  ASSERT_FALSE(holds(font.check().warnings, "H and ")) << ::testing::PrintToString(font.check().warnings);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FontCopy copy = font;
    copy.set(c.letter, c.picture);
    const fontsmith::CheckReport report = copy.check();
    // Near likeness must stay a warning: the same report has to be free of faults.
    EXPECT_EQ(report.faults, std::vector<std::string>{});
    EXPECT_TRUE(holds(report.warnings, c.warning)) << ::testing::PrintToString(report.warnings);
  }
  // A small letter drawn as its own capital is no confusion.
  FontCopy same = font;
  // h now has exactly the picture of H, which would be the closest likeness possible between two
  // letters, and still no warning may name the pair.
  same.copy('H', 'h');
  EXPECT_FALSE(holds(same.check().warnings, "H and h")) << ::testing::PrintToString(same.check().warnings);
}

TEST(ConfusionCheck, PixelFontsAreComparedOnTheirPixels) {
  using fontsmith::PixelMode;
  struct Case {
    const char* name;
    fontsmith_tests::Flags flags;
    Picture h, w;  // drawn in the font's manner
    const char* warning;
  };
  // In the first case the letters differ in three pixels, all in row 5, so the row is what is
  // close. In the second, rows 2 and 5 differ by one pixel each, which is four cells but must be
  // counted as 2 pixels. In the half-block case row 4 gains two upper halves; its lower halves
  // stay the same, so one pixel row differs.
  const Case cases[] = {
      // Two columns a pixel: the two pixels that differ are four cells.
      {"full_blocks_two_columns",
       {.pixels = PixelMode::full, .columns = 2},
       {"██    ██  ", "██    ██  ", "████████  ", "██    ██  ", "██    ██  ", "██    ██  "},
       {"██    ██  ", "██    ██  ", "████████  ", "██    ██  ", "██████    ", "██    ██  "},
       "H and W differ in only one pixel row"},
      {"full_blocks_two_rows",
       {.pixels = PixelMode::full, .columns = 2},
       {"██    ██  ", "██    ██  ", "████████  ", "██    ██  ", "██    ██  ", "██    ██  "},
       {"██    ██  ", "██  ████  ", "████████  ", "██    ██  ", "████  ██  ", "██    ██  "},
       "H and W differ in only 2 pixels"},
      // A half block is two pixel rows: ▀ against █ is one pixel.
      {"half_blocks",
       {.pixels = PixelMode::half},
       {"█  █ ", "█▄▄█ ", "█  █ ", "█  █ ", "     ", "     "},
       {"█  █ ", "█▄▄█ ", "█  █ ", "█▀▀█ ", "     ", "     "},
       "H and W differ in only one pixel row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rest of the font comes from a real conversion with the case's flags. check is given just
    // the text of the font, so it has the pictures to go by when it judges the size of a pixel.
    FontCopy font(fontsmith::convert_source(fontsmith_tests::options_for("tiny.bdf", c.flags)));
    // Both letters are replaced, so the result does not depend on how the source font draws them.
    font.set('H', c.h).set('W', c.w);
    const fontsmith::CheckReport report = font.check();
    EXPECT_TRUE(holds(report.warnings, c.warning)) << ::testing::PrintToString(report.warnings);
  }
}

TEST(ConfusionCheck, AShadowIsNoPartOfThePixels) {
  fontsmith_tests::Flags flags{.pixels = fontsmith::PixelMode::full, .columns = 2, .ink = U'▓'};
  fontsmith::ConvertOptions o = fontsmith_tests::options_for("tiny.bdf", flags);
  o.shadow = fontsmith::Shadow::light;
  FontCopy font(fontsmith::convert_source(o));
  ASSERT_EQ(font.check().faults, std::vector<std::string>{});
  // The same ink, its shadow cast elsewhere: the same picture.
  Picture bang = font.picture('I');
  for (std::string& row : bang) {
    std::string plain;
    // The rows are UTF-8 and these blocks take several bytes each, so the loop goes by whole
    // characters; next_utf8 moves the position on.
    for (std::size_t at = 0; at < row.size();) {
      const char32_t c = core::next_utf8(row, at);
      // A shadow cell becomes one blank cell, which keeps the width of the row.
      core::append_utf8(plain, c == U'░' ? U' ' : c);
    }
    row = plain;
  }
  font.set('!', bang);
  EXPECT_TRUE(holds(font.check().faults, "code 33 ! (U+0021) and code 73 I (U+0049) have the same picture"))
      << ::testing::PrintToString(font.check().faults);
}

// Takes the part of the file name between "FONT-" and ".DAT" and returns the file's bytes
// unchanged, line ends included.
std::string bundled(const std::string& code) {
  std::ifstream in(testing_support::source_dir() / "fonts" / ("FONT-" + code + ".DAT"), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ConfusionCheck, FlagsTheSourcesOwnNarrowLettersInTheBundledFonts) {
  struct Case {
    const char* code;
    Picture w, m, n;  // as the source draws them, before our drawings
    // The pairs that must be warned about once the three letters are set. A pair left out of the
    // list is not tested either way: for CH nothing is said about W or N.
    std::vector<const char*> flagged;
  };
  const Case cases[] = {
      {"TI",
       {"█ █ ", "█ █ ", "███ ", "███ ", "█ █ ", "    "},
       {"█ █ ", "███ ", "███ ", "█ █ ", "█ █ ", "    "},
       {"  █ ", "█ █ ", "███ ", "█ █ ", "█   ", "    "},
       {"H and M ", "H and N ", "H and W "}},
      {"CH",
       {"██    ██  ", "██    ██  ", "██    ██  ", "████████  ", "████████  ", "██    ██  "},
       {"██    ██  ", "████████  ", "████████  ", "██    ██  ", "██    ██  ", "██    ██  "},
       {"██    ██  ", "████  ██  ", "████  ██  ", "██  ████  ", "██  ████  ", "██    ██  "},
       {"H and M "}},
      // The shadow is no part of the pixels: these are Tiny's letters at two columns a pixel.
      {"SD",
       {"▓▓  ▓▓    ", "▓▓░░▓▓░░  ", "▓▓▓▓▓▓░░  ", "▓▓▓▓▓▓░░  ", "▓▓░░▓▓░░  ", "  ░░  ░░  "},
       {"▓▓  ▓▓    ", "▓▓▓▓▓▓░░  ", "▓▓▓▓▓▓░░  ", "▓▓░░▓▓░░  ", "▓▓░░▓▓░░  ", "  ░░  ░░  "},
       {"    ▓▓    ", "▓▓  ▓▓░░  ", "▓▓▓▓▓▓░░  ", "▓▓░░▓▓░░  ", "▓▓░░  ░░  ", "  ░░      "},
       {"H and M ", "H and N ", "H and W "}},
      {"RE",
       {"██╗   ██╗ ", "██║   ██║ ", "████████║ ", "████████║ ", "██╔═══██║ ", "╚═╝   ╚═╝ "},
       {"██╗   ██╗ ", "████████║ ", "████████║ ", "██╔═══██║ ", "██║   ██║ ", "╚═╝   ╚═╝ "},
       {"██╗   ██╗ ", "████╗ ██║ ", "██╔═████║ ", "██║ ████║ ", "██║ ╚═██║ ", "╚═╝   ╚═╝ "},
       {"H and M ", "H and W "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    FontCopy font(bundled(c.code));
    // First the font as it stands: no faults, and H apart from M, N and W. This shows that the
    // warnings found afterwards come from the three pictures put in, not from the rest of the
    // font.
    const fontsmith::CheckReport now = font.check();
    EXPECT_EQ(now.faults, std::vector<std::string>{});
    for (const char* pair : {"H and M ", "H and N ", "H and W "})
      EXPECT_FALSE(holds(now.warnings, pair)) << pair;
    // All three letters are replaced before one check, so a single report has to hold every pair
    // listed for the font.
    font.set('W', c.w).set('M', c.m).set('N', c.n);
    const fontsmith::CheckReport before = font.check();
    for (const char* pair : c.flagged)
      EXPECT_TRUE(holds(before.warnings, pair)) << pair << ::testing::PrintToString(before.warnings);
  }
}

TEST(ConfusionCheck, VerboseCheckListsTheWarningsAndStillPasses) {
  testing_support::TempDir dir;
  FontCopy font(sound_art_font());
  font.set('H', {"|  | ", "|  | ", "|--| ", "|  | ", "|  | ", "     "});
  // H and W now differ in row 3 alone, which is the likeness that the verbose run has to mention.
  font.set('W', {"|  | ", "|  | ", "|/\\| ", "|  | ", "|  | ", "     "});
  dir.write("FONT-NR.DAT", font.bytes());
  const std::string fontsmith = (testing_support::build_dir() / "bannerly-fontsmith").string();
  struct Run {
    const char* options;
    bool listed;
  };
  for (const Run& r : {Run{"", false}, Run{"--verbose ", true}}) {
    SCOPED_TRACE(r.options);
    const int status =
        std::system(("'" + fontsmith + "' check " + r.options + "FONT-NR.DAT >out.txt 2>err.txt").c_str());
    // Status 0 is asked for in both runs: a warning does not fail the command, whether it is
    // listed or not.
    EXPECT_EQ(status, 0);
    const std::string out = dir.read("out.txt");
    EXPECT_NE(out.find("FONT-NR.DAT: ok"), std::string::npos) << out;
    // The warning must appear with the option and be absent without it, so both directions are
    // tested by one comparison.
    EXPECT_EQ(out.find("FONT-NR.DAT: warning: H and W differ in only one row") != std::string::npos, r.listed)
        << out;
    // Warnings belong to standard output, next to the ok line; the error stream must stay empty
    // when there is no fault.
    EXPECT_EQ(dir.read("err.txt"), "");
  }
}

}  // namespace
