// FIGlet and TOIlet fonts on the command line: drawn at their own height with
// every row, hardblanks as blanks, letters side by side at full width, any
// character their code tags hold, the font's direction, placement and line
// breaking in the width; and -a refusing them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_case.hpp"
#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "support/packed_fonts.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

using Case = CommandCase;

// Code-tagged: € (0x20AC), Ж (02026 octal, U+0416), a wide W (300), and a
// picture with a control character in it (301).
const std::string kTagged =
    "0x20AC EURO SIGN\nE=$@\n=E$@\n@@\n"
    "02026\nZh$@\nhZ$@\n@@\n"
    "300\nWWWWWWWWWW$@\nWWWWWWWWWW$@\n@@\n"
    "301\na\x1b]0;x\ab@\n@\n@@\n";

class FigletFonts : public ::testing::TestWithParam<Case> {
 protected:
  FigletFonts() {
    dir.write("fixture.flf", fig_font(kTagged));
    dir.write("toilet.tlf", fig_font("", "tlf2a$ 3 2 4 -1 0"));
    dir.write("backwards.flf", fig_font("", "flf2a$ 3 2 4 -1 0 1"));
    dir.write("zipped.flf", testing_support::zip_of(testing_support::deflate_bomb(fig_font(), '\n', 0)));
  }
  TempDir dir;
};

TEST_P(FigletFonts, GiveTheirOutputMessagesAndStatus) {
  expect_run_gives(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, FigletFonts,
    ::testing::Values(
        // Every row is printed, the blank third one too, and no separator line follows.
        Case{"EveryRowAtFullHeight", {"-f", "fixture", "AB"}, "", fig_banner("AB")},
        Case{"FullWidthAsked", {"-W", "-f", "fixture.flf", "AB"}, "", fig_banner("AB")},
        Case{"FullWidthLong", {"--full-width", "-f", "./fixture", "A"}, "", fig_banner("A")},
        Case{"Toilet", {"-f", "toilet", "A B"}, "", fig_banner("A B")},
        Case{"Zipped", {"-f", "zipped.flf", "AB"}, "", fig_banner("AB")},
        Case{"LinesOfInput", {"-f", "fixture"}, "A\n\nB\n", fig_banner("A") + "\n\n\n" + fig_banner("B")},
        Case{"BeyondCodePage437",
             {"-f", "fixture", "\xE2\x82\xAC\xD0\x96\xC3\x84"},
             "",
             "E= Zh \xC3\x84\n=E hZ \xC3\x84\n\n"},
        Case{"NoPictureWarned",
             {"-f", "fixture", "A\xE2\x82\xB9"},
             "",
             fig_banner("A"),
             "no picture for '\xE2\x82\xB9' (U+20B9) in font fixture.flf; left out"},
        Case{"ControlCharactersLeftOut", {"-f", "fixture", "A\aB"}, "", fig_banner("AB"), "U+0007"},
        Case{"UpperCase", {"-u", "-f", "fixture", "ab"}, "", fig_banner("AB")},
        // A font's control characters would act on the terminal: they show as '?'.
        Case{"ControlCharactersOfAFontShowAsQuestionMarks",
             {"-f", "fixture", "\xC4\xAD"},
             "",
             "a?]0;x?b\n\n\n"},
        Case{"Html", {"--html", "-f", "fixture", "<&"}, "", "<pre>\n&lt; &amp;\n&lt; &amp;\n\n</pre>\n"},
        Case{"Cp437", {"--cp437", "-f", "fixture", "\xC3\x84\xE2\x82\xAC"}, "", "\x8E E=\n\x8E =E\n\n"},
        Case{"Prefix", {"--prefix", "# ", "-f", "fixture", "\xD0\x96"}, "", "# Zh\n# hZ\n#\n"},
        // --fit takes its candidates as -f does, FIGlet fonts too.
        Case{"FitTakesFigletFonts", {"--fit=fixture", "-w", "40", "AB"}, "", fig_banner("AB")}));

INSTANTIATE_TEST_SUITE_P(
    Placement, FigletFonts,
    ::testing::Values(
        // A right-to-left font sets the letters from the right, flush right:
        // "AB" is 4 wide, so W - 1 - 4 = 15 blanks at -w 20.
        Case{"RightToLeftFont",
             {"-w", "20", "-f", "backwards", "AB"},
             "",
             fig_banner("BA", std::string(15, ' '))},
        Case{"RightToLeftFontPlacedLeft", {"-w", "20", "-l", "-f", "backwards", "AB"}, "", fig_banner("BA")},
        // Centred: floor((W - width) / 2) = floor(16 / 2) = 8.
        Case{"Centre", {"-w", "20", "-c", "-f", "fixture", "AB"}, "", fig_banner("AB", std::string(8, ' '))},
        Case{"Right", {"-w", "20", "-r", "-f", "fixture", "AB"}, "", fig_banner("AB", std::string(15, ' '))},
        // At -w 9 a banner is at most 8 wide: four letters, blanks included.
        Case{"BreaksAtBlanks",
             {"-w", "9", "-f", "fixture", "AB CD EF"},
             "",
             fig_banner("AB") + fig_banner("CD") + fig_banner("EF")},
        Case{"BreaksAtTheLastBlankThatFits",
             {"-w", "11", "-f", "fixture", "AB C DEF"},
             "",
             fig_banner("AB C") + fig_banner("DEF")},
        Case{"BlanksAtABreakGo",
             {"-w", "9", "-f", "fixture", "ABC    DE"},
             "",
             fig_banner("ABC") + fig_banner("DE")},
        Case{"LeadingBlanksStay", {"-w", "9", "-f", "fixture", " AB"}, "", fig_banner(" AB")},
        Case{"AWordWiderThanALineBreaksBetweenLetters",
             {"-w", "9", "-f", "fixture", "ABCDEFGHIJ"},
             "",
             fig_banner("ABCD") + fig_banner("EFGH") + fig_banner("IJ")},
        // W is 11 wide: wider than a line of 8, it stands whole on a line of its own.
        Case{"ALetterWiderThanALineStandsAlone",
             {"-w", "9", "-f", "fixture",
              "A\xC4\xAC"
              "B"},
             "",
             fig_banner("A") + "WWWWWWWWWW\nWWWWWWWWWW\n\n" + fig_banner("B")}));

INSTANTIATE_TEST_SUITE_P(
    Refusals, FigletFonts,
    ::testing::Values(Case{
        "AppendTakesOurFontsOnly",
        {"-a", "BL.TXT", "-f", "fixture", "A"},
        "",
        "",
        "--append takes our fonts (FONT-xx.DAT) only, and fixture.flf is a FIGlet or TOIlet font",
        2}));

TEST_F(FigletFonts, AppendWritesNothingWithAFigletFont) {
  run({"-a", "BL.TXT", "-f", "fixture", "A"});
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "BL.TXT"));
}

}  // namespace
}  // namespace cli_test
