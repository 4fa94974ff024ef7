// Colour, frames, mirrors, the picture and comments on standard output, run
// as a user runs them: when escape sequences are written (on a
// pseudo-terminal and on a pipe), the sequences at each depth, HTML spans,
// frames and backgrounds placed in the width, -a refusing each of these
// options, and a banner holding every end mark written as a comment that
// each language's tool accepts with code after it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/comment_tools.hpp"
#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

// Starts each expected escape sequence; the tests add the numbers and the closing m. It is a plain
// pointer, so a sum that begins with it needs std::string(kEsc) first, as two C strings cannot be
// added.
constexpr const char* kEsc = "\x1b[";

// The expected banner of a font whose rows are all alike: the row n times, each with its line end.
// The callers pass 6, the height of FY, whose glyphs repeat their own character on every row.
std::string rows(const std::string& row, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += row + "\n";
  return out;
}

// Takes a by value, so the caller's list stays as it was. The items of b come last, which in most
// callers puts the options under test after the banner's text.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own folder and
// freshly written fonts. The tests name the fonts by code without -d, and BL.TXT without a folder,
// so they depend on this folder being where the program runs.
class LookRoad : public testing::Test {
 protected:
  LookRoad() {
    dir.write("FONT-FX.DAT", font_file(fx_glyph));
    dir.write("FONT-FY.DAT", font_file(fy_glyph));
    dir.write("font-names.tsv", kNameIndex);
  }
  TempDir dir;
};

// The first rule that applies decides, in the order of the table's comments. With NO_COLOR=1 and
// CLICOLOR_FORCE=1 on an xterm terminal the output is plain, because NO_COLOR comes first.
// CLICOLOR_FORCE=0 forces nothing and forbids nothing: the same value gives colour on a terminal
// and none on a pipe.
TEST_F(LookRoad, WhenEscapeSequencesAreWritten) {
  struct Case {
    std::vector<std::string> args;
    const char* no_color;
    const char* clicolor_force;
    const char* term;
    bool terminal;
    bool coloured;
  };
  const Case cases[] = {
      // --colour=never and --colour=always (--colour alone, --color) win.
      {{"--colour=never"}, "", "1", "xterm", true, false},
      {{"--colour=always"}, "1", "", "dumb", false, true},
      {{"--colour"}, "1", "", "", false, true},
      {{"--color=always"}, "1", "", "", false, true},
      {{"--color=never"}, "", "", "xterm", true, false},
      // Then NO_COLOR, set and not empty.
      {{}, "1", "1", "xterm", true, false},
      {{"--colour=auto"}, "1", "", "xterm", true, false},
      // Then CLICOLOR_FORCE, set and not 0.
      {{}, "", "1", "", false, true},
      {{}, "", "0", "xterm", false, false},
      // Then a terminal whose TERM is set and not dumb.
      {{}, "", "", "xterm", true, true},
      {{}, "", "0", "xterm", true, true},
      {{}, "", "", "xterm", false, false},
      {{}, "", "", "dumb", true, false},
      {{}, "", "", "", true, false},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown + "NO_COLOR=" + c.no_color + " CLICOLOR_FORCE=" + c.clicolor_force +
                 " TERM=" + c.term + (c.terminal ? " on a terminal" : " on a pipe"));
    Invocation coloured{joined({"-f", "FY", "--fg", "red", "ab"}, c.args), ""};
    coloured.output_terminal = c.terminal;
    // Every variable that bears on colour gets a value in each case, so the settings of whoever
    // runs the tests cannot change the result. COLORTERM stays empty because truecolor there would
    // turn the expected 31 into a 24-bit sequence.
    coloured.environment = {
        {"NO_COLOR", c.no_color}, {"CLICOLOR_FORCE", c.clicolor_force}, {"TERM", c.term}, {"COLORTERM", ""}};
    // Copied after the terminal and the environment are set, so both runs write to the same kind
    // of output and differ only in their arguments. On a terminal both then carry the same line
    // ends and can be compared whole.
    Invocation plain = coloured;
    plain.args = {"-f", "FY", "ab"};
    const Result r = run(coloured);
    EXPECT_EQ(r.status, 0) << r.err;
    // One sequence covers both letters, and the reset comes before the line end. A terminal turns
    // \n into \r\n, so there each row reads ESC[31mab ESC[0m \r \n without the spaces, and the \r
    // has to follow the reset.
    if (c.coloured)
      EXPECT_EQ(r.out, rows(std::string(kEsc) + "31mab" + kEsc + "0m" + (c.terminal ? "\r" : ""), 6));
    else
      EXPECT_EQ(r.out, run(plain).out);
  }
}

// The switches say when and how finely to colour, but not with what. Without a colouring such as
// --fg they must leave every kind of output byte for byte as it was.
TEST_F(LookRoad, WithoutAColourOptionTheOutputIsUnchanged) {
  const std::vector<std::vector<std::string>> switches = {
      {"--colour=always"}, {"--colour"}, {"--color=never"}, {"--colour-depth", "24", "--colour"}};
  const std::vector<std::vector<std::string>> outputs = {
      {}, {"--html"}, {"--prefix", "# "}, {"-c", "-w", "30"}};
  for (const auto& output : outputs) {
    const Result plain = run(joined({"-f", "FX", "A<b"}, output));
    ASSERT_EQ(plain.status, 0);
    for (const auto& s : switches) {
      // The first output kind is an empty list, so output[0] may be read only after the check.
      SCOPED_TRACE(s[0] + (output.empty() ? "" : " " + output[0]));
      Invocation i{joined(joined({"-f", "FX", "A<b"}, output), s), ""};
      // Forces colour for the switches that leave the choice open, such as --colour-depth, so that
      // a stray sequence would show even though the output is a pipe.
      i.environment = {{"CLICOLOR_FORCE", "1"}};
      const Result r = run(i);
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.out, plain.out);
    }
  }
}

TEST_F(LookRoad, TheSequencesAtEachDepth) {
  struct Case {
    std::vector<std::string> depth;
    const char* colorterm;
    const char* term;
    std::string row;  // of the banner of "ab" in red and light green
  };
  // Red is 31 and light green 92, the bright range. The second colour replaces the first with no
  // reset between them; only the row's end resets.
  const std::string at16 = std::string(kEsc) + "31ma" + kEsc + "92mb" + kEsc + "0m";
  // Entries of the 6x6x6 cube, numbered 16 + 36r + 6g + b with levels 0, 95, 135, 175, 215, 255.
  // Red 170,0,0 is nearest to 175,0,0, so 16 + 36*3 = 124. Light green 85,255,85 is nearest to
  // 95,255,95, so 16 + 36 + 6*5 + 1 = 83.
  const std::string at256 = std::string(kEsc) + "38;5;124ma" + kEsc + "38;5;83mb" + kEsc + "0m";
  const std::string at24 = std::string(kEsc) + "38;2;170;0;0ma" + kEsc + "38;2;85;255;85mb" + kEsc + "0m";
  // The depth option beats COLORTERM, and COLORTERM beats TERM: truecolor with a plain xterm gives
  // 24 bits, while --colour-depth 16 holds against both variables.
  const Case cases[] = {
      {{}, "", "xterm", at16},
      {{}, "", "xterm-256color", at256},
      {{}, "truecolor", "xterm", at24},
      {{}, "24bit", "", at24},
      {{"--colour-depth", "16"}, "truecolor", "xterm-256color", at16},
      {{"--colour-depth", "256"}, "", "xterm", at256},
      {{"--color-depth=24"}, "", "xterm", at24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("COLORTERM=") + c.colorterm + " TERM=" + c.term);
    // The output is a pipe, so --colour is needed to get any sequences; the case's depth option
    // then only changes their form.
    Invocation i{joined({"-f", "FY", "--letters", "red,light-green", "--colour", "ab"}, c.depth), ""};
    i.environment = {{"COLORTERM", c.colorterm}, {"TERM", c.term}};
    const Result r = run(i);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, rows(c.row, 6));
  }
}

TEST_F(LookRoad, HtmlSpansEscapedInOnePreBlock) {
  // Not a terminal and no --colour: HTML is coloured all the same.
  const Result r = run({"-f", "FY", "--html", "--letters", "red,blue", "--prefix", "\"> ", "a<&"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Two colours for three letters: the list starts again, so the third letter is red like the
  // first. The prefix is escaped too, stands outside the spans, and goes on the banner's rows but
  // not on the pre lines.
  EXPECT_EQ(r.out, "<pre>\n" +
                       rows("&quot;&gt; <span style=\"color:#aa0000\">a</span><span "
                            "style=\"color:#0000aa\">&lt;</span><span style=\"color:#aa0000\">&amp;</span>",
                            6) +
                       "</pre>\n");
  // --colour=never also holds for HTML: the spans go, and the escaping of the text stays.
  EXPECT_EQ(run({"-f", "FY", "--html", "--fg", "red", "--colour=never", "a<"}).out,
            run({"-f", "FY", "--html", "a<"}).out);
}

// The background case has no frame, so its two columns are centred by (20 - 2) / 2 = 9 blanks, and
// these come before the first sequence.
TEST_F(LookRoad, FramesAndBackgroundsKeepToTheBannerInItsPlace) {
  // "ab" is two columns; framed, six; centred in 20 columns, seven blanks before it.
  const std::string indent(7, ' ');
  // One blank row inside above and below the font's six inked rows.
  EXPECT_EQ(run({"-f", "FY", "-c", "-w", "20", "--border", "ab"}).out,
            indent + "┌────┐\n" + indent + "│    │\n" + rows(indent + "│ ab │", 6) + indent + "│    │\n" +
                indent + "└────┘\n");
  // Right-placed, the frame's right side at column 19.
  EXPECT_EQ(run({"-f", "FY", "-r", "-w", "20", "--border=heavy", "ab"}).out,
            std::string(13, ' ') + "┏━━━━┓\n" + std::string(13, ' ') + "┃    ┃\n" +
                rows(std::string(13, ' ') + "┃ ab ┃", 6) + std::string(13, ' ') + "┃    ┃\n" +
                std::string(13, ' ') + "┗━━━━┛\n");
  // The placement's blanks take no background.
  EXPECT_EQ(run({"-f", "FY", "-c", "-w", "20", "--bg", "blue", "--colour", "ab"}).out,
            rows(std::string(9, ' ') + kEsc + "44mab" + kEsc + "0m", 6));
  // A banner broken to fit leaves room for its frame.
  const Result broken = run({"-f", "FY", "-w", "8", "--border", "abc def"});
  // "abc def" is 7 columns and would fit in 8, but a frame takes 4 more: two sides and two blanks.
  // That leaves 4 columns for text, so the banner breaks at the space and each part gets a frame
  // of its own, 7 columns wide.
  EXPECT_EQ(broken.out, "┌─────┐\n│     │\n" + rows("│ abc │", 6) + "│     │\n└─────┘\n" +
                            "┌─────┐\n│     │\n" + rows("│ def │", 6) + "│     │\n└─────┘\n");
}

TEST_F(LookRoad, FramesAndMirrorsInTheOrderGiven) {
  EXPECT_EQ(run({"-f", "FY", "--flip", "b(/"}).out, rows("\\)d", 6));
  // A half turn also reverses the order, but / looks the same afterwards and v becomes ^. FY's
  // rows are all alike, so this cannot show that the rows change order as well.
  EXPECT_EQ(run({"-f", "FY", "--rotate-180", "v/"}).out, rows("/^", 6));
  // Each later frame goes round the earlier one. The single x is 1 column, 5 with the first frame
  // and 9 with the second, hence the seven bars between the corners of the outer top row.
  const Result single_inside = run({"-f", "FY", "--border", "--border=double", "x"});
  const Result double_inside = run({"-f", "FY", "--border=double", "--border", "x"});
  EXPECT_EQ(single_inside.out.substr(0, single_inside.out.find('\n')), "╔═══════╗");
  EXPECT_EQ(double_inside.out.substr(0, double_inside.out.find('\n')), "┌───────┐");
  EXPECT_NE(single_inside.out.find("║ ┌───┐ ║"), std::string::npos) << single_inside.out;
}

TEST_F(LookRoad, TheSaveTakesNoneOfTheseOptions) {
  const std::vector<std::vector<std::string>> options = {{"--fg", "red"},
                                                         {"--bg", "red"},
                                                         {"--gradient", "red,blue"},
                                                         {"--rainbow"},
                                                         {"--metal"},
                                                         {"--letters", "red"},
                                                         {"--program-colours"},
                                                         {"--colour=always"},
                                                         {"--colour-depth", "24"},
                                                         {"--border"},
                                                         {"--border=heavy"},
                                                         {"--flip"},
                                                         {"--flop"},
                                                         {"--rotate-180"},
                                                         {"--svg"},
                                                         {"--comment", "c"}};
  // The file exists beforehand, so the test can tell a refusal made before writing from one made
  // after a change to the file.
  dir.write("BL.TXT", "kept\r\n");
  for (const auto& option : options) {
    SCOPED_TRACE(option[0]);
    const Result r = run(joined({"-f", "FY", "-a", "BL.TXT", "x"}, option));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // The message names the option without its value: --border=heavy is reported as --border.
    // Without an = find gives npos, and substr then keeps the whole name.
    const std::string name = option[0].substr(0, option[0].find('='));
    EXPECT_NE(r.err.find(name + " cannot be used with --append"), std::string::npos) << r.err;
    EXPECT_EQ(dir.read("BL.TXT"), "kept\r\n");
  }
}

// Each of these is a usage error: status 2 and nothing on standard output. The table holds only a
// part of each message, so the wording around it may change.
TEST_F(LookRoad, OptionsThatDoNotGoTogether) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--fg", "red", "--rainbow"}, "only one of these colourings"},
      {{"--program-colours", "--bg", "red"}, "--bg cannot be used with --program-colours"},
      {{"--vertical", "--fg", "red"}, "--vertical goes with --gradient"},
      {{"--gradient", "red"}, "at least 2 colours"},
      {{"--fg", "pink"}, "invalid colour 'pink'"},
      {{"--colour=sometimes", "--fg", "red"}, "invalid value 'sometimes'"},
      {{"--colour-depth", "8", "--fg", "red"}, "invalid depth '8'"},
      {{"--border=bold"}, "invalid frame 'bold'"},
      {{"--comment", "cobol"}, "unknown language 'cobol'"},
      {{"--comment", "c", "--prefix", "// "}, "--comment and --prefix cannot be used together"},
      {{"--comment", "c", "--fg", "red"}, "--comment cannot be used with colour options"},
      {{"--comment", "c", "--html"}, "--comment and --html cannot be used together"},
      {{"--svg", "--html"}, "--svg cannot be used with"},
      {{"--svg", "--comment", "sh"}, "--svg and --comment cannot be used together"},
      {{"--flip", "-L"}, "--flip cannot be used with --list"},
      {{"--col=always", "--fg", "red"}, "ambiguous option '--col'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const Result r = run(joined({"-f", "FY", "x"}, c.args));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

// The tools of a few languages, each run on the comment with live code after it.
using Tool = comment_test::CommentTool;

// The same folder and fonts with a tool as parameter. It is a class of its own because the TEST_F
// tests on LookRoad have no parameter to read.
class LookComments : public LookRoad, public testing::WithParamInterface<Tool> {};

TEST_P(LookComments, ABannerOfEveryEndMarkIsAcceptedWithCodeAfterIt) {
  const Tool& tool = GetParam();
  // A missing tool skips its language instead of failing it, so the suite also passes on a machine
  // with only some of them.
  if (std::system((std::string("command -v ") + tool.needs + " >/dev/null").c_str()) != 0)
    GTEST_SKIP() << tool.needs << " is not installed";
  // Each row of the banner holds the text itself, and ends in a backslash.
  const Result r = run({"-f", "FY", "--comment", tool.language, "*/ /* --> -- \"\\"});
  // Must stop the test here: with an empty r.out the file would hold only the live code, and the
  // tool could accept it without having seen a comment.
  ASSERT_EQ(r.status, 0) << r.err;
  // The code follows the comment directly. In C a backslash at the end of a line comment joins the
  // next line to it, so a row ending in a bare backslash could swallow what comes after.
  dir.write(tool.file, r.out + tool.after);
  Invocation shell{{"-c", tool.command}, ""};
  // Runs the shell in place of bannerly through the same helper, which gives its status and both
  // outputs for the checks below.
  shell.program = "/bin/sh";
  const Result checked = run(shell);
  EXPECT_EQ(checked.status, 0) << r.out << checked.out << checked.err;
  // Status 0 alone proves little, since a file whose code was swallowed by the comment may be
  // accepted too. The expected text must also appear.
  EXPECT_NE(checked.out.find(tool.prints), std::string::npos) << r.out << checked.out << checked.err;
}

INSTANTIATE_TEST_SUITE_P(Languages, LookComments,
                         testing::ValuesIn(comment_test::comment_tools_of({"c", "cpp", "rust", "python", "sh",
                                                                           "make", "lua", "sql"})),
                         [](const testing::TestParamInfo<Tool>& info) {
                           // The language becomes the end of the test's name. GoogleTest takes
                           // only letters, digits and underscores there, and no name twice, so a
                           // new language must keep to that.
                           return std::string(info.param.language);
                         });

// The status is 1, not 2: the options are valid, but this text cannot be written in that language.
// Nothing is printed, so no half-written comment gets out.
TEST_F(LookRoad, AMarkupCommentRefusesABannerHoldingItsEnd) {
  for (const char* language : {"html", "markdown", "xml"}) {
    SCOPED_TRACE(language);
    const Result r = run({"-f", "FY", "--comment", language, "a-->b"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot write the banner as a comment"), std::string::npos) << r.err;
  }
  // XML takes no -- at all; HTML does.
  EXPECT_EQ(run({"-f", "FY", "--comment", "xml", "a--b"}).status, 1);
  const Result html = run({"-f", "FY", "--comment", "html", "a--b"});
  EXPECT_EQ(html.status, 0);
  // The marks stand on lines of their own, with the banner's rows unchanged between them.
  EXPECT_EQ(html.out, "<!--\n" + rows("a--b", 6) + "-->\n");
}

}  // namespace
}  // namespace cli_test
