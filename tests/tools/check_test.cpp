// fontsmith check: a sound converted font passes; each kind of fault, made in
// a copy of it, is found and named; the command's exit status follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "commands.hpp"
#include "fixture_fonts.hpp"
#include "font_check.hpp"

namespace {

using fontsmith_tests::join;
using fontsmith_tests::Lines;
using fontsmith_tests::split;

// Line of a code's row (both from 1).
std::size_t line_of(int code, int row) {
  // The result is an index from 0 into the lines, although both arguments count from 1. Code 66,
  // row 2 gives 65 * 6 + 2 - 1 = 391.
  return static_cast<std::size_t>((code - 1) * 6 + row - 1);
}

// The font that every fault case starts from. It must pass the check itself, which
// SoundFontHasNoFault holds to, or a case could find a fault it did not make.
std::string good_font() {
  fontsmith::ConvertOptions trim;
  trim.trim = true;
  return fontsmith_tests::convert_bytes(fontsmith_tests::sound_art_source(), trim);
}

struct FaultCase {
  const char* name;
  // Takes the lines by value, so a case can alter them freely, and returns the bytes of the whole
  // spoilt file.
  std::function<std::string(Lines)> spoil;
  const char* message;  // a part of the fault's message
};

// GoogleTest finds this by its name and argument type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class CheckFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckFault, IsFoundAndNamed) {
  const FaultCase& c = GetParam();
  std::vector<std::string> faults = fontsmith::check_font_bytes(c.spoil(split(good_font())));
  // One spoilt spot may lead to several faults, so it is enough that one of them holds the
  // expected text; the others are shown if none does.
  bool named = std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.find(c.message) != std::string::npos; });
  EXPECT_TRUE(named) << "faults found:\n" << ::testing::PrintToString(faults);
}

// The text goes between the quotation marks as it is, so it must be CP437 bytes. The other five
// rows keep their width, and a text of another width is therefore a fault in itself.
std::string set_row(Lines lines, int code, int row, const std::string& text) {
  lines[line_of(code, row)] = "\"" + text + "\"";
  return join(lines);
}

// All six rows get the same text, so their widths agree and the picture is spoilt by what the text
// holds, not by unequal rows.
std::string set_picture(Lines lines, int code, const std::string& row_text) {
  for (int row = 1; row <= 6; ++row) lines[line_of(code, row)] = "\"" + row_text + "\"";
  return join(lines);
}

INSTANTIATE_TEST_SUITE_P(
    BrokenCopies, CheckFault,
    ::testing::Values(
        FaultCase{"lf_without_cr",
                  [](Lines l) {
                    std::string b = join(l);
                    // Starting at byte 200 places the lone LF inside the file, with sound line
                    // ends before and after it. A file with LF throughout is a different case,
                    // tested further down.
                    return b.replace(b.find("\r\n", 200), 2, "\n");
                  },
                  "does not end with CR LF"},
        FaultCase{"unquoted_row",
                  [](Lines l) {
                    // The text is stored without quotation marks, while the line itself and its
                    // place in the file stay.
                    l[line_of(66, 2)] = "|--<";
                    return join(l);
                  },
                  "not one row in double quotation marks"},
        FaultCase{"quotation_mark_inside",
                  [](Lines l) {
                    // The outer marks are in place and a third one stands between them.
                    l[line_of(66, 2)] = "\"|-\"-<\"";
                    return join(l);
                  },
                  "quotation mark inside the row"},
        FaultCase{"control_byte", [](Lines l) { return set_row(l, 66, 3, std::string("|_\x1a/ ")); },
                  "byte 0x1A"},
        FaultCase{"rows_of_unequal_width", [](Lines l) { return set_row(l, 66, 1, "|~~\\     "); },
                  "code 66 B (U+0042): its rows differ in width"},
        FaultCase{"row_wider_than_79", [](Lines l) { return set_picture(l, 66, std::string(80, '#') + " "); },
                  "81 columns wide; at most 79"},
        FaultCase{"too_few_fields",
                  [](Lines l) {
                    // 600 lines are the pictures of codes 1 to 100, at six rows each; the full 942
                    // are 157 pictures. The cut falls between two characters, so no picture is
                    // left half there.
                    l.resize(600);
                    return join(l);
                  },
                  "only 600 of the 942 fields"},
        FaultCase{"missing_capital", [](Lines l) { return set_picture(l, 'A', "    "); },
                  "code 65 A (U+0041) has no picture"},
        FaultCase{"missing_pound_sign", [](Lines l) { return set_picture(l, 156, "   "); }, "code 156 £"},
        FaultCase{"letters_touch", [](Lines l) { return set_picture(l, 'B', "|~~\\"); },
                  "code 66 B (U+0042) has ink in its last column"},
        FaultCase{"blank_without_width", [](Lines l) { return set_picture(l, ' ', ""); },
                  "the blank has no width"},
        FaultCase{"sample_too_wide", [](Lines l) { return set_picture(l, 155, std::string(43, 'S')); },
                  "the sample box shows 42"},
        FaultCase{"empty_sample", [](Lines l) { return set_picture(l, 155, "   "); },
                  "sample picture (code 155) is empty"},
        FaultCase{"accented_capital_off_baseline",
                  [](Lines l) {
                    const char* rows[] = {"     ", ". .  ", " /\\  ", "/--\\ ", "|  | ", "|  | "};
                    // The accent takes row 2 and pushes the letter down to row 6, one below the
                    // plain capital. All rows are five columns wide with a blank last column, so
                    // that width and spacing raise no fault of their own.
                    for (int r = 0; r < 6; ++r) l[line_of(142, r + 1)] = std::string("\"") + rows[r] + "\"";
                    return join(l);
                  },
                  "code 142 Ä (U+00C4) ends on row 6, its capital A on row 5"},
        FaultCase{"digit_below_the_baseline",
                  [](Lines l) {
                    const char* rows[] = {"     ", "|~~  ", "|_   ", "  \\ ", "  |  ", "_/   "};
                    // The digit starts on row 2 and so ends on row 6, while the capitals end on
                    // row 5.
                    for (int r = 0; r < 6; ++r) l[line_of('5', r + 1)] = std::string("\"") + rows[r] + "\"";
                    return join(l);
                  },
                  "code 53 5 (U+0035) ends on row 6, the capitals' baseline is row 5"},
        FaultCase{"one_cell_self_picture",
                  [](Lines l) {
                    // The picture is emptied first, then one row gets the bare character. The
                    // helper returns joined bytes, so they must be split again before the next
                    // change. Both steps use two columns, which keeps the widths equal.
                    l = split(set_picture(l, '%', "  "));
                    return set_row(l, '%', 3, "% ");
                  },
                  "code 37 % (U+0025) is only the character itself in one cell"},
        FaultCase{"half_blocks_beside_line_art", [](Lines l) { return set_picture(l, 1, "\xDC\xDF "); },
                  "code 1 ☺ (U+263A) is drawn with ▄▀, which the capitals do not use"},
        FaultCase{"box_lines_beside_line_art", [](Lines l) { return set_picture(l, 127, "\xC9\xBB "); },
                  "code 127 ⌂ (U+2302) is drawn with ╔╗"},
        FaultCase{"text_after_the_last_row",
                  [](Lines l) {
                    // One line more than the 942 that a font holds; those before it are unchanged.
                    l.push_back("\"extra\"");
                    return join(l);
                  },
                  "text follows the 942nd row"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Check, PicturesOfAFontOnAGroundKeepIt) {
  const std::map<char32_t, std::vector<std::string>> capitals = {{U'A', {"░█▀█", "░█▀█", "░▀░▀"}},
                                                                 {U'B', {"░█▀▄", "░█▀▄", "░▀▀░"}}};
  fontsmith::ConvertOptions o;
  o.trim = true;
  std::string font = fontsmith_tests::convert_bytes(fontsmith_tests::art_font(3, capitals, "tlf2a"), o,
                                                    nullptr, "ground.tlf");
  ASSERT_EQ(fontsmith::check_font_bytes(font), std::vector<std::string>{});
  // The capitals use half blocks themselves, so the ink of this picture is acceptable. What it
  // lacks is the ░ around it, and that must be the single fault.
  std::vector<std::string> faults = fontsmith::check_font_bytes(set_picture(split(font), 1, "\xDC \xDF "));
  EXPECT_EQ(faults, std::vector<std::string>{"code 1 ☺ (U+263A) lacks the ground the capitals stand on"});
}

TEST(Check, LfLineEndsAreOneFaultThatFixMends) {
  testing_support::TempDir dir;
  const std::string good = good_font();
  std::string lf;
  // Every CR LF becomes a plain LF. The loop relies on the font ending with CR LF: each search
  // then finds one, and the last step lands exactly on the end of the text.
  for (std::size_t pos = 0; pos < good.size();) {
    std::size_t end = good.find("\r\n", pos);
    lf += good.substr(pos, end - pos) + "\n";
    pos = end + 2;
  }
  std::vector<std::string> faults = fontsmith::check_font_bytes(lf);
  // The whole file has wrong line ends, yet one message is wanted, not one for each of its lines,
  // and it must name the command that mends it.
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_NE(faults[0].find("`fontsmith fix FILE`"), std::string::npos) << faults[0];

  dir.write("FONT-LF.DAT", lf);
  std::string fontsmith = (testing_support::build_dir() / "bannerly-fontsmith").string();
  // The file is named without a directory, here and in the redirections, so the commands depend on
  // the temporary directory being the current one.
  EXPECT_NE(std::system(("'" + fontsmith + "' check FONT-LF.DAT 2>err.txt >/dev/null").c_str()), 0);
  const std::string errors = dir.read("err.txt");
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  ASSERT_EQ(std::system(("'" + fontsmith + "' fix FONT-LF.DAT >/dev/null").c_str()), 0);
  // fix writes back to the same file, and the result must equal the font from before its CRs were
  // taken out, byte for byte.
  EXPECT_EQ(dir.read("FONT-LF.DAT"), good);
  // A sound file is left as it is.
  ASSERT_EQ(std::system(("'" + fontsmith + "' fix FONT-LF.DAT >out.txt").c_str()), 0);
  EXPECT_NE(dir.read("out.txt").find("already"), std::string::npos);
  EXPECT_EQ(dir.read("FONT-LF.DAT"), good);
}

TEST(Check, SoundFontHasNoFault) {
  EXPECT_EQ(fontsmith::check_font_bytes(good_font()), std::vector<std::string>{});
}

TEST(Check, CommandNamesEachFileAndFailsOnAnyFault) {
  testing_support::TempDir dir;
  Lines lines = split(good_font());
  dir.write("FONT-OK.DAT", join(lines));
  // Row 1 of code 66 grows to nine columns while its other rows stay as they were. The sound copy
  // is already written, so it is not touched by this.
  lines[line_of(66, 1)] = "\"|~~\\     \"";
  dir.write("FONT-BD.DAT", join(lines));
  std::string fontsmith = (testing_support::build_dir() / "bannerly-fontsmith").string();

  struct Run {
    std::string files;
    int status;
    const char* in_errors;
  };
  const Run runs[] = {
      {"FONT-OK.DAT", 0, ""},
      {"FONT-OK.DAT FONT-BD.DAT", 1, "FONT-BD.DAT: code 66 B (U+0042): its rows differ in width"},
      {"FONT-NO.DAT", 1, "FONT-NO.DAT: cannot be read"},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.files);
    int status = std::system(("'" + fontsmith + "' check " + r.files + " >out.txt 2>err.txt").c_str());
    // std::system returns a wait status, not the exit code. The exit code may be taken from it
    // only if the process ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), r.status);
    EXPECT_NE(dir.read("err.txt").find(r.in_errors), std::string::npos) << dir.read("err.txt");
    // Both sides are yes or no: the sound file is reported as ok exactly when it was among the
    // arguments, even in the run where its neighbour fails.
    EXPECT_EQ(dir.read("out.txt").find("FONT-OK.DAT: ok") != std::string::npos,
              r.files.find("FONT-OK.DAT") != std::string::npos);
  }
}

TEST(Check, ConvertCommandWritesAFileThatShowReads) {
  testing_support::TempDir dir;
  std::string fontsmith = (testing_support::build_dir() / "bannerly-fontsmith").string();
  dir.write("sound.flf", fontsmith_tests::sound_art_source());
  std::string source = (dir.path() / "sound.flf").string();
  ASSERT_EQ(std::system(("'" + fontsmith + "' convert '" + source + "' -o FONT-TY.DAT --trim").c_str()), 0);
  ASSERT_EQ(std::system(("'" + fontsmith + "' show FONT-TY.DAT ab >shown.txt").c_str()), 0);
  auto p = fontsmith_tests::read_back(dir.read("FONT-TY.DAT"));
  // The text asked for is "ab" but the capitals' pictures are expected, because this font shows
  // its small letters as capitals. Rows count from 0 here, unlike in line_of.
  std::string expected;
  for (int row = 0; row < 6; ++row)
    expected += p['A'][static_cast<std::size_t>(row)] + p['B'][static_cast<std::size_t>(row)] + "\n";
  // The rows must match to the last blank, so show may neither trim them nor put anything between
  // the letters.
  EXPECT_EQ(dir.read("shown.txt"), expected);
  // A usage fault is not a conversion.
  EXPECT_NE(std::system(("'" + fontsmith + "' convert '" + source + "' 2>/dev/null").c_str()), 0);
}

}  // namespace
