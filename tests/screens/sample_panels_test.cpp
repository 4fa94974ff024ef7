// The name line, the sample panel's placement by width with its note box, and
// the sample box of code 155 with and without its frame.
#include "screens/work/sample_panels.hpp"

#include <gtest/gtest.h>

#include "banner/glyph_fixture.hpp"
#include "support/screen_check.hpp"
#include "support/scripted_program.hpp"

using banner_fixture::rep;
using banner_fixture::set_block;
using banner_fixture::set_picture;
using testing_support::has_text;
using testing_support::text_at;

namespace {

// The working screen below the banner, filled with dots so every print shows.
struct Panels : ::testing::Test {
  // The two references below bind to this member, so it has to be declared first.
  testing_support::ScriptedProgram run;
  program::ProgramState& st = run.state();
  core::TextScreen& s = run.program.screen;

  Panels() {
    s.set_colour(14, 1);
    // The dots are in colour 14 on 1, while the panels print in 11 or 10, so an untouched cell can
    // be told by its character and its colour.
    for (int row = 9; row <= 25; ++row) s.print_at(row, 1, rep('.', 80));
    st.fonts.current_slot = 2;
    // The entries around the two chosen ones are empty, so an index that is off by one gives no
    // name instead of a plausible wrong one.
    st.fonts.font_catalog = {"", "", "FONT-03 DAT", "", "FONT-05 DAT"};
    st.fonts.font_choice = {3, 5};
    st.fonts.name_index = 1;
  }
};

TEST_F(Panels, NameLineShowsTheChosenFileOfNameIndex) {
  struct Case {
    int name_index;
    std::string shown;
  };
  // Index 1 leads to choice 3 and so to the third entry. 0 and 3 lie outside the pair of choices
  // and must print nothing.
  for (const Case& c : {Case{1, "FONT-03 DAT"}, Case{2, "FONT-05 DAT"}, Case{0, ""}, Case{3, ""}}) {
    // Eleven dots are exactly the length of a name and wipe out what the previous case printed.
    s.print_at(20, 8, rep('.', 11));
    st.fonts.name_index = c.name_index;
    s.move_cursor(20, 8);
    screens::name_line(run.program);
    EXPECT_TRUE(has_text(s, 20, 8, c.shown + rep('.', 11 - static_cast<int>(c.shown.size()))));
    if (!c.shown.empty()) {
      EXPECT_TRUE(has_text(s, 20, 8, c.shown, 11, 1));
    }
    // Printing the entry ends the line; printing nothing leaves the cursor.
    EXPECT_EQ(s.cursor_row(), c.shown.empty() ? 20 : 21) << c.name_index;
  }
}

struct PanelCase {
  const char* name;
  int a_width;
  int b_width;
  int column;         // first column of the pictures
  std::string shown;  // the row shown there, left of the note box
};

// GoogleTest finds this by the parameter's namespace and uses it in failure messages in place of a
// dump of bytes.
void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.name;
}

// Panels already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SamplePanel : public Panels, public ::testing::WithParamInterface<PanelCase> {};

// Up to 8 columns the pictures start at column 8, from 9 to 17 at 4, and from 18 to 20 at 3. When
// A and B together exceed 20, A is shown alone and placed by its own width; an A wider than 20
// starts at 4 again.
TEST_P(SamplePanel, PlacesTheLettersByTheirWidth) {
  const PanelCase& c = GetParam();
  set_block(st.fonts.glyph_table, 2, 'A', c.a_width);
  set_block(st.fonts.glyph_table, 2, 'B', c.b_width);
  screens::font_sample_panel(run.program);
  for (int row = 13; row <= 18; ++row) {
    EXPECT_EQ(text_at(s, row, 1, c.column - 1), rep(' ', c.column - 1)) << row;
    EXPECT_TRUE(has_text(s, row, c.column, c.shown, 11, 1));
    // The rest must be blank through column 21. Width8 ends at column 15, leaving six blanks from
    // 16; Width20 already reaches column 22, so there is no rest to check.
    const int after = c.column + static_cast<int>(c.shown.size());
    if (after <= 21) {
      EXPECT_EQ(text_at(s, row, after, 22 - after), rep(' ', 22 - after)) << row;
    }
  }
  // Every row stays on its own screen row, the one below is never reached.
  EXPECT_EQ(text_at(s, 19, 1, 59), rep('.', 59));
  EXPECT_TRUE(has_text(s, 20, 8, "FONT-03 DAT", 11, 1));
}

// The widths sit on both sides of each change of column. The last case is cut to 56 characters,
// columns 4 to 59, because the note box begins at 60. Case names become part of the test names, so
// they use letters and digits only.
INSTANTIATE_TEST_SUITE_P(Cases, SamplePanel,
                         ::testing::Values(PanelCase{"Width8", 4, 4, 8, "AAAABBBB"},
                                           PanelCase{"EmptySlot", 0, 0, 8, ""},
                                           PanelCase{"Width9", 5, 4, 4, "AAAAABBBB"},
                                           PanelCase{"Width17", 9, 8, 4, rep('A', 9) + rep('B', 8)},
                                           PanelCase{"Width18", 9, 9, 3, rep('A', 9) + rep('B', 9)},
                                           PanelCase{"Width20", 10, 10, 3, rep('A', 10) + rep('B', 10)},
                                           PanelCase{"ABTooWideShowsA", 12, 9, 4, rep('A', 12)},
                                           PanelCase{"ABTooWideNarrowA", 5, 40, 8, rep('A', 5)},
                                           PanelCase{"ABTooWideA19", 19, 2, 3, rep('A', 19)},
                                           PanelCase{"ATooWide", 25, 1, 4, rep('A', 25)},
                                           PanelCase{"AWiderThanTheScreen", 90, 1, 4, rep('A', 56)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Panels, ClearsOnlyItsOwnColumnsAndDrawsTheNoteBox) {
  // Two widths of 10 are the widest pair that still fits, which puts the panel's right edge to the
  // test.
  set_block(st.fonts.glyph_table, 2, 'A', 10);
  set_block(st.fonts.glyph_table, 2, 'B', 10);
  screens::font_sample_panel(run.program);
  // Twenty columns with two blanks reach column 22; column 23 is never touched.
  for (int row = 13; row <= 18; ++row) EXPECT_TRUE(has_text(s, row, 22, "B.")) << row;
  // Below the note box the panel blanks columns 60 to 79 and leaves the dots at 59 and 80.
  for (int row = 22; row <= 23; ++row) {
    EXPECT_TRUE(has_text(s, row, 59, ".", 14, 1)) << row;
    EXPECT_EQ(text_at(s, row, 60, 21), rep(' ', 20) + ".") << row;
  }
  // Row 24 keeps the save-status message through column 69.
  EXPECT_EQ(text_at(s, 24, 59, 22), rep('.', 11) + rep(' ', 10) + ".");
  const char* note[] = {"┌──────────────────┐", "│Each data file in │", "│professional edi- │",
                        "│tion has TWO font │", "│styles. Four files│", "│(containing EIGHT │",
                        "│font styles) may  │", "│be loaded and used│", "│at the same time. │",
                        "└──────────────────┘"};
  // Ten lines from row 12 end at row 21, directly above the two blanked rows.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(has_text(s, 12 + i, 60, note[i], 11, 1));
  EXPECT_TRUE(has_text(s, 12, 59, ".", 14, 1));
}

TEST_F(Panels, SampleBoxWithItsFrame) {
  // '\x9B' is code 155, which the next test passes as a plain number.
  set_block(st.fonts.glyph_table, 2, '\x9B', 12, 'S');
  screens::sample_box(run.program);
  EXPECT_EQ(st.banner.sample_width, 12);
  const std::string inside = rep(' ', 43);
  EXPECT_TRUE(has_text(s, 15, 18, "┌───────────────────────────────────────────┐", 11, 1));
  // Across a row the frame is at column 18, a blank at 19, the picture from 20 to 31, thirty
  // blanks from 32 and the frame again at 62.
  for (int row = 16; row <= 21; ++row) {
    EXPECT_TRUE(has_text(s, row, 18, "│ ", 11, 1)) << row;
    EXPECT_TRUE(has_text(s, row, 20, rep('S', 12), 10, 1)) << row;
    EXPECT_TRUE(has_text(s, row, 32, rep(' ', 30) + "│", 11, 1)) << row;
  }
  EXPECT_TRUE(has_text(s, 22, 18, "└───────────────────────────────────────────┘", 11, 1));
}

TEST_F(Panels, SampleBoxWithoutABottomRowHasNoFrame) {
  // The first five rows have text and only the sixth is empty, so it is the bottom row that
  // decides about the frame.
  set_picture(st.fonts.glyph_table, 2, 155, {"s1", "s2", "s3", "s4", "s5", ""});
  // A leftover width is planted to show that the call resets it to 0.
  st.banner.sample_width = 7;
  screens::sample_box(run.program);
  EXPECT_EQ(st.banner.sample_width, 0);
  for (int row = 15; row <= 22; ++row) EXPECT_TRUE(has_text(s, row, 18, "..", 14, 1)) << row;
  // The dots right after each two-character row show that no blanks are printed behind the
  // picture.
  for (int r = 1; r <= 5; ++r) {
    EXPECT_TRUE(has_text(s, 15 + r, 20, "s" + std::to_string(r), 10, 1)) << r;
    EXPECT_TRUE(has_text(s, 15 + r, 22, "..", 14, 1)) << r;
  }
}

}  // namespace
