// The line entry screens: the first line after loading, the tips that rotate
// after saves and edits, the prompt rows chosen by the sample box, upper-casing.
#include <string>

#include "screens/work/line_entry.hpp"
#include "work_fixture.hpp"

namespace work_test {
namespace {

// The last case holds the neighbours of both letter ranges: @ and [ around A-Z, the backquote and
// { around a-z. The CP437 case has bytes above 127, which are negative where char is signed.
TEST(UpperCaseLetters, ChangesOnlyAToZ) {
  const struct {
    std::string typed, kept;
  } cases[] = {
      {"hello", "HELLO"},
      {"Hello, World 42!", "HELLO, WORLD 42!"},
      {"", ""},
      {"  a,b  ", "  A,B  "},
      {core::cp437("äöü £ é"), core::cp437("äöü £ é")},  // CP437 letters stay as typed
      {"\x01\x7f{|}~`@[", "\x01\x7f{|}~`@["},
  };
  for (const auto& c : cases) EXPECT_EQ(screens::upper_case_letters(c.typed), c.kept) << c.typed;
}

// One tip as it stands on rows 24 and 25, both starting in the same column. The column differs
// from tip to tip, and the padding blanks belong to the text.
struct TipCase {
  int column;
  const char* row24;
  const char* row25;
};

// The tips of the next-line screen, one save after another.
const TipCase kNextTips[] = {
    {26, "TO CREATE A BLANK LINE PRESS   ", "ENTER/RETURN AND THEN <S>AVE   "},
    {27, "REMEMBER - EACH LINE SAVED IS ", "ADDED TO THOSE SAVED ABOVE IT "},
    {26, " THERE IS NO LIMIT TO NUMBER    ", " OF LINES WHICH MAY BE SAVED    "},
    {26, "TO CREATE A BLANK LINE PRESS   ", "ENTER/RETURN AND THEN <S>AVE   "},
};

// Three tips rotate, and the fourth entry repeats the first to prove the wrap. Each pass renders
// again with the same program object, so the position in the rotation carries over from pass to
// pass.
TEST_F(WorkScreen, EachSaveShowsTheNextTipInTurn) {
  for (const TipCase& tip : kNextTips) {
    type("S");
    EXPECT_FALSE(start_with("HI"));  // waits on the next-line screen
    EXPECT_TRUE(shows(23, 39, "TIP:", 15, 1));
    EXPECT_TRUE(shows(24, tip.column, tip.row24, 15, 1));
    EXPECT_TRUE(shows(25, tip.column, tip.row25, 15, 1));
  }
}

// The tips of the edit and retype screens, one edit after another.
const TipCase kEditTips[] = {
    {27, "IF LINE REQUIRES SHORTENING  ", "OMIT OR HYPHENATE LAST WORD  "},
    {26, "──► CREATES COARSE MOVEMENT ", "◄── PROVIDES FINER MOVEMENT  "},
    {25, "YOUR FINISHED FILE MAY BE EDITED  ", "WITH AN EDITOR SUCH AS QX∙EDITOR  "},
    {24, " SAVE WITH <0> INSTEAD OF <S> TO   ", " OMIT BLANK SPACES BETWEEN LINES   "},
    {27, "IF LINE REQUIRES SHORTENING  ", "OMIT OR HYPHENATE LAST WORD  "},
};

// Four tips rotate here, and the fifth entry is the first one again. As no line is typed, every
// pass ends waiting on the edit screen, where the box and the tip can be examined.
TEST_F(WorkScreen, EachEditShowsTheNextTipInTurn) {
  for (const TipCase& tip : kEditTips) {
    type("E");
    EXPECT_FALSE(start_with("HI"));  // waits on the edit screen
    EXPECT_TRUE(shows(7, 36, "┌────────┐", 12, 1));
    EXPECT_TRUE(shows(8, 36, "│  EDIT  │", 12, 1));
    EXPECT_TRUE(shows(9, 36, "└────────┘", 12, 1));
    EXPECT_TRUE(shows(23, 39, "TIP:", 15, 1));
    const std::string row25 = tip.row25;
    EXPECT_TRUE(shows(24, tip.column, tip.row24, 15, 1));
    // The tip naming the editor can't be compared as one text, because its dot has another colour.
    // The part before it fills columns 25-49, the dot stands in column 50 and the rest starts in
    // column 51.
    if (row25.find("QX") == std::string::npos) {
      EXPECT_TRUE(shows(25, tip.column, row25, 15, 1));
    } else {
      // Only the dot of the editor's name blinks.
      EXPECT_TRUE(shows(25, tip.column, "WITH AN EDITOR SUCH AS QX", 15, 1));
      // Foreground 27 is colour 11 plus 16, the amount that marks blinking text.
      EXPECT_TRUE(shows(25, 50, "∙", 27, 1));
      EXPECT_TRUE(shows(25, 51, "EDITOR  ", 15, 1));
    }
  }
}

// The prompt and the input field are given separately, so a case fixes both columns. Either prompt
// is 43 columns long: from column 2 the input starts in column 45, from column 5 in column 48.
struct PromptCase {
  const char* font_key;  // the font in use
  const char* command;   // S for the next-line screen, E for the edit screen
  int prompt_row;
  int prompt_column;
  const char* prompt;
  int input_column;
};

void PrintTo(const PromptCase& c, std::ostream* os) {
  *os << "font " << c.font_key << " command " << c.command << " prompt at " << c.prompt_row << ","
      << c.prompt_column;
}

class PromptRows : public WorkScreen, public ::testing::WithParamInterface<PromptCase> {};

// Slot 1 has a picture for code 155 and slot 2 has none, so choosing the font decides whether
// there is a sample box. With it the prompt stands on row 13, without it on row 16.
TEST_P(PromptRows, StandAboveTheSampleBoxOrLowerWithoutIt) {
  const PromptCase& c = GetParam();
  type(c.font_key);
  type(c.command);
  // Without Enter the screen stays up, and the letters are still as typed: upper-casing happens
  // only when the line is accepted.
  type("ab");
  start_with("HI");
  EXPECT_TRUE(shows(c.prompt_row, c.prompt_column, c.prompt, 11, 1));
  EXPECT_TRUE(shows(c.prompt_row + 1, c.input_column, "1--------11---------22", 11, 1));
  // The typed text begins right above the ruler's 1.
  EXPECT_TRUE(shows(c.prompt_row, c.input_column, "ab", 15, 1));
  // Ties the row to its cause: a positive sample width must go with row 13, and a width of zero
  // with row 16.
  EXPECT_EQ(state().banner.sample_width > 0, c.prompt_row == 13);
}

const char kNextPrompt[] = " TYPE NEXT LINE AND PRESS ENTER/RETURN ──> ";
const char kRetypePrompt[] = "      TYPE LINE AND PRESS ENTER/RETURN --> ";

// Both fonts are crossed with both screens, since the row depends on the font and the columns on
// the screen.
INSTANTIATE_TEST_SUITE_P(Screens, PromptRows,
                         ::testing::Values(PromptCase{"1", "S", 13, 2, kNextPrompt, 45},
                                           PromptCase{"2", "S", 16, 2, kNextPrompt, 45},
                                           PromptCase{"1", "E", 13, 5, kRetypePrompt, 48},
                                           PromptCase{"2", "E", 16, 5, kRetypePrompt, 48}));

// Leading and trailing blanks must survive the entry.
TEST_F(WorkScreen, TheEditedLineIsRenderedUpperCasedAndTheMenuRedrawn) {
  type("3");  // not a command
  type("E");
  type("  hello, you  \r");
  start_with("HI");
  EXPECT_EQ(state().banner.line_text, "  HELLO, YOU  ");
  // The comparison ends before the comma, for which the test font has no glyph. The two blanks
  // take four columns each, so the H starts in column 10.
  EXPECT_TRUE(shows(2, 2, banner_row(1, "  HELLO"), 15, 1));
  EXPECT_TRUE(shows(22, 25, "D", 12, 1));
  EXPECT_TRUE(shows(20, 8, "FONT-AA", 11, 1));
  EXPECT_FALSE(core::is_on(state().work.edit_done));
  EXPECT_FALSE(core::is_on(state().work.edit_sample_due));
}

TEST_F(WorkScreen, AnEditStartsWithoutTheWidthIndicatorOfACutLine) {
  const std::string wide(30, 'W');  // 120 columns: cut at the width limit
  start_with(wide);
  // Makes sure the flag was on before the edit; otherwise the later check that it is off would
  // prove nothing.
  ASSERT_TRUE(core::is_on(state().banner.thinking_shown));
  type("E");
  resume();  // waits on the edit screen
  EXPECT_FALSE(core::is_on(state().banner.thinking_shown));
  EXPECT_EQ(state().banner.offset, 0);
}

// Accepting an empty entry replaces the old "HI" instead of keeping it, and the rendering that
// follows warns about the blank line.
TEST_F(WorkScreen, EnterAloneGivesAnEmptyLineAndTheWarning) {
  type("S");
  type("\r");
  start_with("HI");
  EXPECT_EQ(state().banner.line_text, "");
  EXPECT_TRUE(shows(4, 21, " CURRENT LINE WILL BE BLANK IF <S>AVED; ", 15, 1));
}

// The first line: the fonts are loaded from their files first.
class FirstLine : public WorkScreen {
 protected:
  // Runs after the base constructor and undoes part of its state. The glyph table is emptied so
  // that glyphs found later must come from the files, and slot 2, name 2 and offset 9 are set so
  // that their return to 1, 1 and 0 can be seen.
  FirstLine() {
    dir.write("FONT-AA.DAT", font_file(1));
    dir.write("FONT-BB.DAT", font_file(2));
    state().fonts.glyph_table.reset();
    state().fonts.current_slot = 2;
    state().fonts.name_index = 2;
    state().banner.offset = 9;
  }
};

// Leaves the line without Enter, so the entry screen can be examined while it waits.
TEST_F(FirstLine, LoadsTheFontsAndAsksForTheFirstLine) {
  type("hi");
  EXPECT_FALSE(p.run(program::Step{screens::first_line_input}));
  EXPECT_EQ(state().fonts.glyph_table.entry(1, 'H', 1), "HHH ");
  // Row 6 of slot 2 shows that the second file was read as well, down to the last row of a letter.
  EXPECT_EQ(state().fonts.glyph_table.entry(2, 'H', 6), "HHHHH ");
  EXPECT_EQ(state().fonts.current_slot, 1);
  EXPECT_EQ(state().fonts.name_index, 1);
  EXPECT_EQ(state().banner.offset, 0);
  // The count is asserted first because the next lines index the list.
  ASSERT_EQ(p.terminal.tones().size(), 1u);
  EXPECT_EQ(p.terminal.tones()[0].first, 1160);
  EXPECT_NEAR(p.terminal.tones()[0].second, 5 / 18.2, 0.01);

  // The 39-column prompt from column 8 ends in column 46, so the input begins in column 47. The
  // ruler text starts in column 44 with three blanks, which puts its 1 in column 47 too.
  const struct {
    int row, column, fg;
    const char* text;
  } texts[] = {
      {6, 11, 11, "TYPE FIRST LINE AND PRESS \"ENTER\" TO CONVERT TO BIGLETTERS."},
      {7, 11, 11, "YOUR FILE MAY HAVE AS MANY LINES OF BIGLETTERS AS YOU NEED."},
      {8, 11, 11, "THE SIZE OF AN BANNERLY FILE IS NOT LIMITED BY SCREEN SIZE."},
      {20, 11, 10, "BECAUSE BANNERLY USES PROPORTIONAL SPACING, SOME LINES WILL"},
      {21, 11, 10, "ACCEPT MORE CHARACTERS DEPENDING ON WIDTHS OF LETTERS USED."},
      {15, 11, 11, "(AVG. FOR SMALL TO MEDIUM FONT)"},
      {15, 44, 11, "   1--------11---------22"},
      {14, 8, 11, "   TYPE UP TO 22 CHARACTERS/SPACES ──> "},
      {14, 47, 15, "hi"},  // the input, right above the ruler's 1
  };
  for (const auto& t : texts) EXPECT_TRUE(shows(t.row, t.column, t.text, t.fg, 1));
  EXPECT_TRUE(shows(1, 1, std::string(80, ' '), -1, 1));
}

// The same start with Enter added goes on to the working screen in one run. The last check makes
// sure the instructions of the entry screen are gone.
TEST_F(FirstLine, TheFirstLineIsRenderedOnTheWorkingScreen) {
  type("hi\r");
  EXPECT_FALSE(p.run(program::Step{screens::first_line_input}));
  EXPECT_EQ(state().banner.line_text, "HI");
  EXPECT_TRUE(shows(2, 2, banner_row(1, "HI"), 15, 1));
  EXPECT_TRUE(shows(10, 21, " ╔", 15, 1));
  EXPECT_TRUE(shows(24, 11, "IF THE FILE", 12, 1));
  EXPECT_FALSE(shows(6, 11, "TYPE FIRST LINE"));
}

}  // namespace
}  // namespace work_test
