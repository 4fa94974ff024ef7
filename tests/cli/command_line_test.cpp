// The command-line face run as a user runs it: a table of command lines with
// the output, the messages and the exit status each must give, in a folder
// holding two small fonts and their name index.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/command_case.hpp"
#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

std::string rows(const std::string& row, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += row + "\n";
  return out;
}

using Case = CommandCase;

class CommandLine : public ::testing::TestWithParam<Case> {
 protected:
  CommandLine() {
    dir.write("FONT-FX.DAT", font_file(fx_glyph));
    dir.write("FONT-FY.DAT", font_file(fy_glyph));
    dir.write("FONT-FW.DAT",
              font_file([](int code, int) { return std::string(2, static_cast<char>(code)); }));
    // Two wider fonts: one of the handwriting class, one plain.
    const auto three = [](int code, int) { return std::string(3, static_cast<char>(code)); };
    dir.write("FONT-FQ.DAT", font_file(three));
    dir.write("FONT-FZ.DAT", font_file(three));
    dir.write("font-names.tsv",
              std::string(kNameIndex) + "FQ\tQuill\tthree of each\t\t\t\t\t\thandwriting\n");
  }
  TempDir dir;
};

TEST_P(CommandLine, GivesItsOutputMessagesAndStatus) {
  expect_run_gives(GetParam());
}

const std::string kTry = "Try 'bannerly --help' for more information.\n";

INSTANTIATE_TEST_SUITE_P(
    Rendering, CommandLine,
    ::testing::Values(
        Case{"WordsAreJoinedByOneBlank", {"-f", "FX", "A", "B"}, "", fx_banner("A B")},
        Case{"OptionsMayFollowText", {"AB", "-f", "FX"}, "", fx_banner("AB")},
        Case{"DoubleDashEndsOptions", {"-f", "FX", "--", "-u"}, "", fx_banner("-u")},
        Case{"CaseIsKept", {"-f", "FX", "ab"}, "", fx_banner("ab")},
        // Only a-z: the program's line entry leaves ä as it is.
        Case{"UpperCasesAtoZ", {"-f", "FX", "-u", "ab\xC3\xA4"}, "", rows("AA BB \xC3\xA4\xC3\xA4", 3)},
        Case{"EachInputLine",
             {"-f", "FX"},
             "A\r\nB\n\nC",
             fx_banner("A") + fx_banner("B") + kFxBlank + fx_banner("C")},
        Case{"DashReadsInput", {"-f", "FX", "-"}, "AB\n", fx_banner("AB")},
        Case{"TabIsABlank", {"-f", "FX"}, "A\tB\n", fx_banner("A B")},
        Case{"ControlBytesLeftOut",
             {"-f", "FX"},
             "A\aB\x7F\n",
             fx_banner("AB"),
             "control character U+0007 left out"},
        // A character the font lacks is drawn as a box as high as its H, and told once.
        Case{"NoPictureWarnedOnce",
             {"-f", "FX", "A##B#"},
             "",
             "AA  +--+  +--+ BB  +--+\nAA  |  |  |  | BB  |  |\nAA  +--+  +--+ BB  +--+\n",
             "no picture for '#' (U+0023) in font FX; drawn as a box\n"},
        Case{"NoCodePageCharacter",
             {"-f", "FX", "A\xE2\x82\xAC"},
             "",
             "AA  +--+\nAA  |  |\nAA  +--+\n",
             "no picture for '\xE2\x82\xAC'"},
        Case{
            "AMissingCharacterAloneIsABox", {"-f", "FX", "#"}, "", " +--+\n |  |\n +--+\n", "drawn as a box"},
        Case{"Utf8Out", {"-f", "FX", "\xC3\x84\xC2\xA3"}, "", rows("\xC3\x84\xC3\x84 \xC2\xA3\xC2\xA3", 3)},
        Case{"Cp437Out", {"-f", "FX", "--cp437", "\xC3\x84"}, "", rows("\x8E\x8E", 3)},
        Case{"Html",
             {"-f", "FX", "--html", "<&>"},
             "",
             "<pre>\n" + rows("&lt;&lt; &amp;&amp; &gt;&gt;", 3) + "</pre>\n"},
        Case{"Prefix", {"-f", "FX", "--prefix", "# ", "A"}, "", rows("# AA", 3)},
        Case{"PrefixOnBlankRows", {"-f", "FY", "--prefix", "# "}, "\n", rows("#", 6)},
        // Paragraph mode: a line end is a blank unless a line end or a blank follows.
        Case{"ParagraphJoinsLines", {"-f", "FX", "-p"}, "A\nB\n", rows("AA   BB", 3)},
        Case{"ParagraphKeepsBreaksBeforeBlankLines",
             {"-f", "FX", "-p"},
             "A\n\nB\n C\n",
             fx_banner("A") + kFxBlank + fx_banner("B") + fx_banner(" C")},
        Case{"NormalModeCancelsParagraphs",
             {"-f", "FX", "-p", "-n"},
             "A\nB\n",
             fx_banner("A") + fx_banner("B")},
        Case{"EveryRowAtFullHeight", {"-f", "FY", "A"}, "", rows("A", 6)}));

INSTANTIATE_TEST_SUITE_P(
    WidthAndPlacement, CommandLine,
    ::testing::Values(
        // Width 12: no row wider than 11; "AB CD" would be 14.
        Case{"BreaksAtBlanks",
             {"-f", "FX", "-w", "12", "AB  CD EF"},
             "",
             fx_banner("AB") + fx_banner("CD") + fx_banner("EF")},
        Case{"FillsAsFarAsItFits",
             {"-f", "FX", "-w", "15", "AB CD EF"},
             "",
             fx_banner("AB CD") + fx_banner("EF")},
        Case{"BreaksALongWordBetweenCharacters",
             {"-f", "FX", "-w", "8", "ABCDE"},
             "",
             fx_banner("AB") + fx_banner("CD") + fx_banner("E")},
        Case{"ExactlyFullWidthFits", {"-f", "FX", "-w", "7", "AB"}, "", fx_banner("AB")},
        // Wider than a whole line: on a line of its own, never cut or lost.
        Case{"ACharacterWiderThanTheWidthStandsAlone",
             {"-f", "FX", "-w", "8", "A@B"},
             "",
             fx_banner("A") + fx_banner("@") + fx_banner("B")},
        Case{"WidthTwoDrawsEveryCharacter",
             {"-f", "FX", "-w", "2", "AB"},
             "",
             fx_banner("A") + fx_banner("B")},
        // The banner's width counts its trailing blanks: (20 - 6) / 2 = 7; (20 - 3) / 2 rounded down = 8.
        Case{"CentreEven", {"-f", "FX", "-w", "20", "-c", "AB"}, "", fx_banner("AB", std::string(7, ' '))},
        Case{"CentreOdd", {"-f", "FX", "-w", "20", "--center", "A"}, "", fx_banner("A", std::string(8, ' '))},
        Case{"RightEndsAtWidthLessOne",
             {"-f", "FX", "-w", "20", "-r", "AB"},
             "",
             fx_banner("AB", std::string(13, ' '))},
        Case{"LastPlacementWins", {"-f", "FX", "-w", "20", "-r", "-l", "AB"}, "", fx_banner("AB")},
        Case{"BundledShortOptions", {"-uw20", "-cfFX", "ab"}, "", fx_banner("AB", std::string(7, ' '))},
        Case{"RightToLeftSetsTheFirstCharacterRightmost",
             {"-f", "FX", "-R", "AB"},
             "",
             fx_banner("BA", std::string(80 - 1 - 6, ' '))},
        Case{"RightToLeftBundledAndPlacedLeft", {"-f", "FX", "-lR", "AB"}, "", fx_banner("BA")},
        Case{
            "LeftToRightUndoesRightToLeft", {"-f", "FX", "-R", "--left-to-right", "AB"}, "", fx_banner("AB")},
        Case{"FullWidthBundledWithAttachedFont", {"-Wfbogus", "-fFX", "AB"}, "", fx_banner("AB")},
        Case{"LayoutNumberWithItsValueAttached", {"-m-1", "-fFX", "AB"}, "", fx_banner("AB")},
        Case{"LongOptionValueWithEquals",
             {"--font=FX", "--width=20", "--right", "A"},
             "",
             fx_banner("A", std::string(16, ' '))}));

INSTANTIATE_TEST_SUITE_P(
    Fonts, CommandLine,
    ::testing::Values(
        Case{"ByNameWithoutRegardToCase", {"-f", "fixture", "A"}, "", fx_banner("A")},
        Case{"ByAnotherName", {"-f", "TALL", "A"}, "", rows("A", 6)},
        Case{"ByCodeInEitherCase", {"-f", "fy", "A"}, "", rows("A", 6)},
        Case{"ByFileName", {"-f", "font-fx.dat", "A"}, "", fx_banner("A")},
        Case{"ByPath", {"-f", "./FONT-FY.DAT", "A"}, "", rows("A", 6)},
        // --fit: the tallest font, then the widest, in which the text fits one banner.
        Case{"FitTakesTheTallestThatFits", {"--fit=FX,FY", "AB"}, "", rows("AB", 6)},
        Case{"FitTakesTheWidestOfTheTallest", {"--fit=FY,FW", "AB"}, "", rows("AABB", 6)},
        Case{"FitTakesANarrowerOneWhereTheWidestDoesNotFit",
             {"--fit=FW,FY", "-w", "4", "AB"},
             "",
             rows("AB", 6)},
        Case{"FitWithoutAFittingFontTakesTheLastAndBreaks",
             {"--fit=FY,FX", "-w", "2", "AB"},
             "",
             fx_banner("A") + fx_banner("B"),
             "no font holds each line in one banner at 2 columns; its lines are wrapped in FX"},
        // Where no font holds the line, the tallest that holds each word.
        Case{"FitWrapsTheTallestInWhichEveryWordFits",
             {"--fit=FX,FY", "-w", "3", "A B"},
             "",
             rows("A", 6) + rows("B", 6),
             "its lines are wrapped in FY"},
        // Wrapped too, of one height and class the font that fills most of the width.
        Case{"FitWrapsTheOneThatFillsMostOfTheWidth",
             {"--fit=FW,FZ", "-w", "8", "AB CD"},
             "",
             rows("AAABBB", 6) + rows("CCCDDD", 6),
             "its lines are wrapped in FZ"},
        // Of one height, plain before handwriting, however wide.
        Case{"FitTakesPlainBeforeHandwriting", {"--fit=FQ,FW", "AB"}, "", rows("AABB", 6)},
        Case{"FitTakesATallerHandwritingOverAShorterPlain",
             {"--fit=FQ,FX", "-w", "8", "AB"},
             "",
             rows("AAABBB", 6)},
        // Centred or not, a banner has the same width to fill.
        Case{"FitChoosesAsWellCentred", {"--fit=FY,FW", "-c", "-w", "9", "AB"}, "", rows("  AABB", 6)},
        Case{"FitReadsAllOfStandardInputFirst",
             {"--fit=FW,FY", "-w", "4"},
             "A\nBC\n",
             rows("A", 6) + rows("BC", 6)},
        Case{"FitWithAFontNotFound", {"--fit=FX,QQ", "A"}, "", "", "font 'QQ' for --fit not found", 1},
        Case{"NotFound", {"-f", "Nowhere", "A"}, "", "", "font 'Nowhere' not found in: ., ", 1},
        Case{"PathNotFound",
             {"-f", "./FONT-QQ.DAT", "A"},
             "",
             "",
             "cannot open font file ./FONT-QQ.DAT: No such file or directory",
             1}));

INSTANTIATE_TEST_SUITE_P(
    Refusals, CommandLine,
    ::testing::Values(
        Case{"UnknownOption", {"--bogus"}, "", "", "bannerly: unknown option '--bogus'\n" + kTry, 2},
        Case{"UnknownShortOption", {"-q", "A"}, "", "", "unknown option '-q'\n" + kTry, 2},
        Case{"MissingValue", {"A", "-f"}, "", "", "option '-f' needs a value\n" + kTry, 2},
        Case{"BadWidth", {"-w", "1", "A"}, "", "", "invalid width '1' for -w", 2},
        Case{"WidthNotANumber", {"--width=80x", "A"}, "", "", "invalid width '80x' for --width", 2},
        Case{"ValueOnAFlag", {"--upper=yes", "A"}, "", "", "option '--upper' takes no value", 2},
        Case{"Cp437WithHtml",
             {"--cp437", "--html", "A"},
             "",
             "",
             "--cp437 and --html cannot be used together",
             2},
        Case{"WidthWithAppend",
             {"-a", "OUT.TXT", "-w", "40", "A"},
             "",
             "",
             "--width cannot be used with --append",
             2},
        Case{"HtmlWithAppend", {"-a", "OUT.TXT", "--html", "A"}, "", "", "cannot be used with --append", 2},
        Case{"DashWithText", {"-", "A"}, "", "", "cannot be given with TEXT", 2},
        Case{"MissingFolder",
             {"-d", "no-such-folder", "A"},
             "",
             "",
             "no folder 'no-such-folder' for --dir",
             2},
        Case{"ExportTwoFiles", {"-x", "A.TXT", "B.TXT"}, "", "", "--export takes one file", 2},
        Case{"ListWithFont", {"-L", "-f", "FX"}, "", "", "--font cannot be used with --list", 2},
        Case{"LayoutNumberOutOfRange",
             {"-m", "64", "A"},
             "",
             "",
             "invalid layout number '64' for -m (a number from -2 to 63)\n" + kTry,
             2},
        Case{"LayoutNumberNotANumber",
             {"--layout=x", "A"},
             "",
             "",
             "invalid layout number 'x' for --layout",
             2},
        Case{"FitWithFont", {"--fit", "-f", "FX", "A"}, "", "", "--fit picks the font itself", 2}));

// What a save cannot hold is refused with -a: BL.TXT holds full-width banners as the program saves them.
INSTANTIATE_TEST_SUITE_P(
    AppendRefusals, CommandLine,
    ::testing::Values(
        Case{"Kern",
             {"-a", "OUT.TXT", "-k", "A"},
             "",
             "",
             "bannerly: -k cannot be used with --append (BL.TXT holds full-width banners as the program "
             "saves them)\n" +
                 kTry,
             2},
        Case{"Smush", {"-s", "-a", "OUT.TXT", "A"}, "", "", "-s cannot be used with --append", 2},
        Case{"SmushForce",
             {"-a", "OUT.TXT", "--smush-force", "A"},
             "",
             "",
             "--smush-force cannot be used with --append",
             2},
        Case{"Overlap", {"-a", "OUT.TXT", "-o", "A"}, "", "", "-o cannot be used with --append", 2},
        Case{"LayoutNumber", {"-a", "OUT.TXT", "-m", "0", "A"}, "", "", "-m cannot be used with --append", 2},
        Case{"RightToLeft", {"-a", "OUT.TXT", "-R", "A"}, "", "", "-R cannot be used with --append", 2},
        Case{"Paragraph", {"-pa", "OUT.TXT", "A"}, "", "", "-p cannot be used with --append", 2},
        Case{"Fit", {"-a", "OUT.TXT", "--fit=FX", "A"}, "", "", "--fit cannot be used with --append", 2}));

// figlet's options: what they print and how they fail.
INSTANTIATE_TEST_SUITE_P(
    FigletOptions, CommandLine,
    ::testing::Values(
        Case{"InfoLevel", {"-I1", "A"}, "", "20205\n"}, Case{"InfoFont", {"-f", "FX", "-I", "3"}, "", "FX\n"},
        Case{"InfoWidth", {"-w", "33", "-I4"}, "", "33\n"}, Case{"InfoOtherCode", {"-I9", "A"}, "", ""},
        Case{"InfoNormal", {"-I", "-1", "-f", "FX", "A"}, "", fx_banner("A")},
        Case{"InfoNotANumber", {"-I", "x"}, "", "", "invalid information code 'x' for -I", 2},
        Case{"ControlFileNotFound",
             {"-C", "nowhere", "A"},
             "",
             "",
             "control file 'nowhere' not found as a path or as nowhere.flc in: ",
             1},
        Case{"VerticalLayoutUnknown",
             {"--vertical-layout=up", "A"},
             "",
             "",
             "invalid vertical layout 'up' for --vertical-layout (full, fit, smush, smush-force or font)",
             2}));

INSTANTIATE_TEST_SUITE_P(
    Export, CommandLine,
    ::testing::Values(
        Case{"MissingFile", {"-x", "NONE.TXT"}, "", "", "cannot read NONE.TXT: No such file or directory", 1},
        Case{"FromInput",
             {"--export", "-"},
             "AB  \r\n\xDB\xDB\r\n\x1A"
             "after the end\r\n",
             "AB\n\xE2\x96\x88\xE2\x96\x88\n"},
        Case{"WithPrefixAndHtml",
             {"-x", "-", "--prefix", "// ", "--html"},
             "A<\r\n\r\n",
             "<pre>\n// A&lt;\n//\n</pre>\n"},
        Case{"LastLineWithoutLineEnd", {"--export=-"}, "A\r\nB", "A\nB\n"}));

// The rows of a run's output, each without its trailing blanks (which figlet keeps).
std::string trimmed_rows(const std::string& text) {
  std::string out, row;
  for (const char c : text) {
    if (c != '\n') {
      row += c;
      continue;
    }
    out += row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
    row.clear();
  }
  return out;
}

// A line of any length is drawn, broken at the width as figlet breaks it, in
// normal and paragraph mode; read in pieces, it is drawn as the same text given
// whole, a character across the pieces' seam or a CR before an LF there too.
TEST_F(CommandLine, LinesOfAnyLengthAreDrawnAsFigletBreaksThem) {
  const std::string words = [] {
    std::string text;
    while (text.size() < 100'000) text += "Hello World " + std::string(text.size() % 7, 'x') + " ";
    return text;
  }();
  const std::string word(100'000, 'x');
  const std::string standard = "/usr/share/figlet/standard.flf";
  if (::access("/usr/bin/figlet", X_OK) == 0 && ::access(standard.c_str(), R_OK) == 0) {
    for (const std::string* text : {&words, &word})
      for (const std::vector<std::string>& options :
           {std::vector<std::string>{"-w", "80"}, std::vector<std::string>{"-w", "80", "-p"}}) {
        std::vector<std::string> ours = options;
        ours.insert(ours.end(), {"-f", standard});
        const Result r = run(ours, *text + "\nend\n");
        const Result peer =
            run(Invocation{.args = options, .input = *text + "\nend\n", .program = "/usr/bin/figlet"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(trimmed_rows(r.out), trimmed_rows(peer.out))
            << options.back() << " " << text->substr(0, 12);
      }
  }
  // 65,536 bytes make a piece: the seam falls inside a character, or between a CR and its LF.
  for (const std::string& line :
       {std::string(65'535, 'A') + "\xC3\x84" + std::string(50, 'B'),
        std::string(65'534, 'A') + "\xE2\x94\x80" + "B", std::string(65'535, 'A') + "\r"}) {
    const std::string text = line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
    const Result piecewise = run({"-f", "ST", "-w", "200"}, line + "\n");
    const Result whole = run({"-f", "ST", "-w", "200", text});
    EXPECT_EQ(piecewise.status, 0) << piecewise.err;
    EXPECT_EQ(piecewise.err, whole.err);
    EXPECT_TRUE(piecewise.out == whole.out) << line.substr(line.size() - 8);
  }
  // A saved line is held whole, and keeps its limit: one longer is refused, and the run goes on.
  const Result saved = run({"-f", "FX", "-a", "OUT.TXT"}, std::string(4097, 'A') + "\nA\n");
  EXPECT_EQ(saved.status, 1);
  EXPECT_NE(saved.err.find("line 1 is longer than 4096 bytes; left out"), std::string::npos) << saved.err;
  EXPECT_NE(dir.read("OUT.TXT").find("AA"), std::string::npos);
}

// Without arguments the lines of a pipe are drawn in the default font, ST,
// found first in the current folder.
TEST_F(CommandLine, NoArgumentsAndAPipeDrawsEachLineInTheDefaultFont) {
  dir.write("FONT-ST.DAT", font_file(fx_glyph));
  const Result r = run({}, "AB\n");
  EXPECT_EQ(r.out, fx_banner("AB"));
  EXPECT_EQ(r.status, 0);
}

TEST_F(CommandLine, OptionsWithATerminalOnInputReadItToItsEnd) {
  const Result r = run(Invocation{{"-f", "FX"}, "AB\n", Input::terminal});
  EXPECT_EQ(r.out, fx_banner("AB"));
  EXPECT_EQ(r.status, 0);
}

TEST_F(CommandLine, NoArgumentsWithATerminalOnInputButNotOnOutputIsRefused) {
  const Result r = run(Invocation{{}, "", Input::terminal});
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("standard output is not a terminal"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("bannerly TEXT"), std::string::npos) << r.err;
  EXPECT_EQ(r.status, 1);
}

// The reader going away ends bannerly as it ends other filters: quietly,
// by SIGPIPE, or with status 141 where the signal is ignored.
TEST_F(CommandLine, BrokenPipeEndsQuietly) {
  for (const bool ignored : {false, true}) {
    Invocation r{{"-f", "FX"}, ""};
    r.input = "";
    for (int i = 0; i < 2000; ++i) r.input += "AB\n";
    r.close_output_at_once = true;
    r.ignore_sigpipe = ignored;
    const Result result = run(r);
    EXPECT_EQ(result.err, "") << "SIGPIPE ignored: " << ignored;
    EXPECT_EQ(result.status, 141) << "SIGPIPE ignored: " << ignored;
  }
}

TEST_F(CommandLine, FontsInFoldersGivenWithDirComeFirst) {
  TempDir other(false);
  other.write("FONT-FX.DAT", font_file(fy_glyph));
  const Result r = run({"-d", other.path().string(), "-f", "FX", "A"});
  EXPECT_EQ(r.out, rows("A", 6));
  // A name belongs to the index of its own folder: "Fixture" is still the one beside it.
  const Result named = run({"-d", other.path().string(), "-f", "Fixture", "A"});
  EXPECT_EQ(named.out, fx_banner("A"));
}

TEST_F(CommandLine, HelpNamesTheFoldersAndStatusesAndVersionTheVersion) {
  const Result help = run({"A", "--help", "-d", dir.path().string()});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: bannerly", 0), 0u) << help.out;
  for (const std::string& part : {"  " + dir.path().string() + "\n  .\n  ", std::string("Exit status:"),
                                  std::string("default: ST, Standard"), std::string("--append FILE"),
                                  std::string("--export [FILE]"), std::string("--list [TEXT]")})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  EXPECT_EQ(run({"-h"}).status, 0);
  const Result version = run({"-V"});
  EXPECT_EQ(version.out, std::string("bannerly ") + BANNERLY_VERSION + "\n");
  EXPECT_EQ(version.status, 0);
}

TEST_F(CommandLine, ExportReadsBlTxtInAnyCaseByDefault) {
  dir.write("bl.txt", "  HI  \r\n\r\n");
  const Result r = run({"--export"});
  EXPECT_EQ(r.out, "  HI\n\n");
  EXPECT_EQ(r.status, 0);
}

// Code page 437's bytes 1-31 and 127 are pictures in a file but commands to a
// terminal: --cp437 goes to a file or a pipe only.
TEST_F(CommandLine, Cp437IsRefusedOnATerminal) {
  dir.write("BL.TXT", "\x1b]0;PWN\x07\r\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-f", "FX", "--cp437", "Hi"}, std::vector<std::string>{"--cp437", "-x"},
        std::vector<std::string>{"--cp437", "-L"}}) {
    Invocation r{args, ""};
    r.output_terminal = true;
    const Result refused = run(r);
    EXPECT_EQ(refused.status, 2) << args.back();
    EXPECT_EQ(refused.out, "") << args.back();
    EXPECT_NE(refused.err.find("--cp437"), std::string::npos) << refused.err;
  }
  const Result piped = run({"--cp437", "-x"});
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, "\x1b]0;PWN\x07\n");
}

}  // namespace
}  // namespace cli_test
