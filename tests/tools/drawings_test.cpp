// Our own drawings (--drawings FILE): the file's form and its faults, and a
// conversion with them, which replaces exactly the characters they hold and
// draws each in the font's own grid.
#include "drawings.hpp"

#include <gtest/gtest.h>

#include "error.hpp"
#include "fixture_fonts.hpp"

namespace {

using fontsmith::DrawingKind;
using fontsmith_tests::Rows;

TEST(Drawings, FileHoldsNotesThenDrawings) {
  // The blank line under the notes stays in them as an empty string, while the one before the
  // second header does not become a row of the first drawing. Words after the character on a
  // header line are dropped, and a header ending in \r\n still yields é.
  const fontsmith::Drawings d = fontsmith::parse_drawings(
      "Notes on the drawings.\n\n== ! a comment\n.#.\n.#.\n...\n.#.\n\n== é\r\n#\n", DrawingKind::pixels);
  EXPECT_EQ(d.notes, (std::vector<std::string>{"Notes on the drawings.", ""}));
  ASSERT_EQ(d.by_character.size(), 2u);
  EXPECT_EQ(d.by_character.at(U'!'), (std::vector<fontsmith::Row>{U".#.", U".#.", U"...", U".#."}));
  EXPECT_EQ(d.by_character.at(U'é'), std::vector<fontsmith::Row>{U"#"});
  // Only the last @ of a text row is its end mark, so "/ o@@" keeps one @ and a lone @ is an empty
  // row. The mark also preserves trailing blanks, as in " / ". Unlike pixel rows, text rows may
  // differ in width.
  const fontsmith::Drawings text =
      fontsmith::parse_drawings("== %\n@\no /@\n / @\n/ o@@\n", DrawingKind::text);
  EXPECT_EQ(text.by_character.at(U'%'), (std::vector<fontsmith::Row>{U"", U"o /", U" / ", U"/ o@"}));
}

TEST(Drawings, FaultsAreNamedByLine) {
  struct Case {
    const char* name;
    const char* text;
    DrawingKind kind;
    const char* message;
  };
  const Case cases[] = {
      {"pixel_of_another_kind", "== A\n.#.\n.x.\n", DrawingKind::pixels, "line 3: a pixel row holds only #"},
      {"rows_of_unequal_width", "== A\n.#.\n.#\n", DrawingKind::pixels,
       "the rows of the drawing of A differ"},
      {"text_row_without_end_mark", "== A\n /\\@\n/--\\\n", DrawingKind::text,
       "line 3: a text row ends with"},
      {"blank_line_inside", "== A\n#\n\n#\n", DrawingKind::pixels,
       "line 4: a blank line inside the drawing of A"},
      {"drawn_twice", "== A\n#\n== A\n#\n", DrawingKind::pixels, "line 3: A is drawn twice"},
      {"no_rows", "== A\n== B\n#\n", DrawingKind::pixels, "the drawing of A has no rows"},
      {"no_character", "== \n#\n", DrawingKind::pixels, "line 1: \"==\" needs the character drawn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      fontsmith::parse_drawings(c.text, c.kind);
      // Reached only when nothing was thrown. FAIL returns from the test, so the cases after an
      // accepted one are not run.
      FAIL() << "accepted";
    } catch (const fontsmith::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// The pictures of a conversion, with the drawings given (none when empty).
std::array<Rows, 158> converted(fontsmith::ConvertOptions o, const std::string& drawings) {
  testing_support::TempDir dir(false);
  // o is a copy, so naming the drawings here leaves the caller's options as they were for its next
  // conversion.
  if (!drawings.empty()) {
    dir.write("drawings.txt", drawings);
    o.drawings = dir.path() / "drawings.txt";
  }
  return fontsmith_tests::read_back(fontsmith::convert_source(o));
}

// The codes come out in ascending order, and the expected lists are compared as whole vectors, so
// they must be written in that order too.
std::vector<int> differing(const std::array<Rows, 158>& a, const std::array<Rows, 158>& b) {
  std::vector<int> codes;
  // Index 0 is left out. Code 155, the sample made of A, B and C, is compared, so a drawing of one
  // of those letters would list it as well.
  for (int code = 1; code <= 157; ++code)
    if (a[static_cast<std::size_t>(code)] != b[static_cast<std::size_t>(code)]) codes.push_back(code);
  return codes;
}

TEST(Drawings, ReplaceExactlyTheCharactersTheyHold) {
  struct Case {
    const char* name;
    const char* source;
    fontsmith_tests::Flags flags;
    const char* drawings;
    // A code is listed only if its picture changed, so a drawing equal to the source's own picture
    // would be missing here.
    std::vector<int> codes;
    Rows bang;  // the drawn !
  };
  // The expected pictures include the spacing after the glyph: two pixels become "██ ", and at two
  // columns a pixel one pixel becomes "■■  ", with its blank column doubled too. In the text case
  // the two blank columns left of || are trimmed before one is added behind.
  const Case cases[] = {
      {"pixels_in_the_window",
       "tiny.bdf",
       {.pixels = fontsmith::PixelMode::full},
       "A bang and a question mark of our own.\n== !\n##\n##\n##\n..\n##\n..\n"
       "== ?\n###\n..#\n.##\n...\n.#.\n...\n",
       {'!', '?'},
       {"██ ", "██ ", "██ ", "   ", "██ ", "   "}},
      {"two_columns_a_pixel",
       "tiny.bdf",
       {.pixels = fontsmith::PixelMode::full, .columns = 2, .ink = U'■'},
       "== !\n#\n#\n#\n.\n#\n.\n",
       {'!'},
       {"■■  ", "■■  ", "■■  ", "    ", "■■  ", "    "}},
      {"text_art_in_the_six_rows",
       "tiny.flf",
       {.trim = true},
       "== !\n@\n  ||@\n  ||@\n  oo@\n@\n@\n== %\n@\no /@\n / @\n/ o@\n@\n@\n",
       {'!', '%'},
       {"   ", "|| ", "|| ", "oo ", "   ", "   "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fontsmith::ConvertOptions o = fontsmith_tests::options_for(c.source, c.flags);
    const auto plain = converted(o, ""), drawn = converted(o, c.drawings);
    // Checks both directions: the drawn characters changed, and no other code did.
    EXPECT_EQ(differing(plain, drawn), c.codes);
    EXPECT_EQ(drawn['!'], c.bang);
  }
}

TEST(Drawings, ADrawnLetterIsWhatIsMadeFromIt) {
  // The fixture has no U: its small letter takes the drawn capital, and the
  // accented ones are composed on those.
  const fontsmith::ConvertOptions o =
      fontsmith_tests::options_for("tiny.bdf", {.pixels = fontsmith::PixelMode::full});
  const auto plain = converted(o, ""),
             drawn = converted(o, "== U\n#...#\n#...#\n#...#\n#...#\n#...#\n.###.\n");
  // ú is not in the list because its code, 163, lies beyond the 157 compared.
  EXPECT_EQ(differing(plain, drawn), (std::vector<int>{'U', 'u', 129, 150, 151, 154}));  // ü û ù Ü
  EXPECT_EQ(drawn['U'][5], " ███  ");
  EXPECT_EQ(drawn['u'], drawn['U']);
  // The drawn U fills all six rows, which leaves no free row for the dots of Ü. Only the bottom
  // row is compared, since the letter keeps its baseline.
  EXPECT_EQ(drawn[154][5], drawn['U'][5]);
}

TEST(Drawings, ADrawingOutsideTheGridIsRefusedByName) {
  struct Case {
    const char* name;
    const char* source;
    fontsmith_tests::Flags flags;
    const char* drawings;
    const char* message;
  };
  // The rows needed follow from the pixel mode: six rows of cells take 6 pixel rows in full mode
  // and 12 as half blocks, so six rows fit the first and are refused in the second. The source
  // decides the kind of drawing, so a pixel row given for text art already fails for want of its
  // end mark.
  const Case cases[] = {
      {"pixel_rows",
       "tiny.bdf",
       {.pixels = fontsmith::PixelMode::full},
       "== !\n#\n#\n",
       "the drawing of ! has 2 pixel rows; the font's window has 6"},
      {"half_block_rows",
       "tiny.bdf",
       {.pixels = fontsmith::PixelMode::half},
       "== !\n#\n#\n#\n#\n#\n#\n",
       "the drawing of ! has 6 pixel rows; the font's window has 12"},
      {"text_rows",
       "tiny.flf",
       {.trim = true},
       "== !\n|@\n|@\n",
       "the drawing of ! has 2 rows; a picture has 6"},
      {"pixels_for_text_art",
       "tiny.flf",
       {.trim = true},
       "== !\n#\n",
       "line 2: a text row ends with the end mark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      converted(fontsmith_tests::options_for(c.source, c.flags), c.drawings);
      FAIL() << "accepted";
    } catch (const fontsmith::Error& e) {
      const std::string message = e.what();
      // The file must be named along with the fault, both for a wrong row count and for a row of
      // the wrong form.
      EXPECT_NE(message.find("drawings.txt"), std::string::npos) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

TEST(Drawings, ADrawnLetterIsNoLongerWarnedAbout) {
  // Four bars in seven rows: fitting must lose one, unless we draw the letter.
  const std::map<char32_t, std::vector<std::string>> glyphs = {
      {U'B', {"####", "#  #", "####", "#  #", "####", "#  #", "####", ""}}};
  testing_support::TempDir dir(false);
  dir.write("tall.flf", fontsmith_tests::art_font(8, glyphs));
  // Six rows with three bars, already the height of a picture, so nothing has to be fitted.
  dir.write("drawings.txt", "== B\n###@\n#  #@\n###@\n#  #@\n#  #@\n###@\n");
  fontsmith::ConvertOptions o;
  o.trim = true;
  o.source = dir.path() / "tall.flf";
  std::vector<std::string> warnings;
  fontsmith::convert_source(o, nullptr, &warnings);
  EXPECT_EQ(warnings.size(), 1u);
  o.drawings = dir.path() / "drawings.txt";
  // The vector still holds the first run's warning when it is passed in again, so the check below
  // also needs convert_source to clear it, not append to it.
  fontsmith::convert_source(o, nullptr, &warnings);
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

}  // namespace
