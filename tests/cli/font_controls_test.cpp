// A font is outside input: whatever control characters its pictures hold
// (C0, DEL, C1), no output form passes them on; each shows as '?'. The bytes
// 1-31 of our fonts are code page 437's pictures and stay what they are.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli/fixture_fonts.hpp"
#include "cli/run_bannerly.hpp"
#include "core/cp437.hpp"
#include "render/stage_fixture.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::TempDir;

// A's picture: a colour sequence, a window-title command ended by BEL, DEL,
// and C1's CSI and NEL, as a FIGlet font in UTF-8 holds them.
const std::string kHostileA = "\x1b[31m\x1b]0;x\x07\x7f\xc2\x9b\xc2\x85";
const std::string kCleanedA = "?[31m?]0;x????";

// The program's own sequences at 24 bits: an ink, a background, a reset.
const std::regex kOwnSequence("\x1b\\[(?:0|39|49|[34]8;2;\\d+;\\d+;\\d+(?:;[34]8;2;\\d+;\\d+;\\d+)?)m");

// The control characters left once the program's own sequences are taken
// out, each as U+XXXX; line ends aside.
std::string controls_in(const std::string& out, bool utf8) {
  const std::string text = std::regex_replace(out, kOwnSequence, "");
  std::string found;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = utf8 ? core::next_utf8(text, pos) : static_cast<unsigned char>(text[pos++]);
    if (c != U'\n' && (c < 0x20 || (c >= 0x7F && c < 0xA0))) {
      char code[12];
      std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
      found += code;
    }
  }
  return found;
}

struct Form {
  const char* name;
  std::vector<std::string> args;
  std::string shows;  // what the picture of A shows as; "" where the form spreads it out
};

TEST(FontControls, NoOutputFormPassesThemOn) {
  TempDir dir;
  dir.write("hostile.flf", self_font({{U'A', kHostileA}}));
  const std::vector<std::string> font = {"-w", "200", "-f", "./hostile.flf"};
  const auto with = [&](std::vector<std::string> args) {
    args.insert(args.begin(), font.begin(), font.end());
    args.push_back("xAx");
    return args;
  };
  const std::string in_cp437 = "x?[31m?]0;x????x";
  const std::vector<Form> forms = {
      {"plain", with({}), kCleanedA},
      {"colour", with({"--fg", "red", "--colour=always", "--colour-depth", "24"}), kCleanedA},
      {"rainbow", with({"--rainbow", "--bg", "blue", "--colour=always", "--colour-depth", "24"}), ""},
      {"html", with({"--html"}), kCleanedA},
      {"html in colour", with({"--html", "--fg", "red"}), kCleanedA},
      {"svg", with({"--svg"}), ""},
      {"svg in colour", with({"--svg", "--gradient", "red,blue"}), ""},
      {"comment", with({"--comment", "c"}), kCleanedA},
      {"comment of lines", with({"--comment", "python"}), kCleanedA},
      {"frame", with({"--border"}), kCleanedA},
      {"frame in colour", with({"--border", "--fg", "red", "--colour=always", "--colour-depth", "24"}),
       kCleanedA},
      {"mirror", with({"--flop"}), ""},
      {"mirror in colour", with({"--rotate-180", "--fg", "red", "--colour=always", "--colour-depth", "24"}),
       ""},
      {"cp437", with({"--cp437"}), in_cp437},
      {"gallery", {"-d", dir.path().string(), "-L", "xAx"}, kCleanedA},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.name);
    const Result r = run(Invocation{f.args,
                                    "",
                                    Input::pipe,
                                    false,
                                    false,
                                    false,
                                    -1,
                                    {},
                                    30,
                                    "",
                                    {{"NO_COLOR", ""}, {"TERM", "xterm"}, {"COLORTERM", ""}}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(controls_in(r.out, f.args != with({"--cp437"})), "") << r.out;
    if (!f.shows.empty()) {
      EXPECT_NE(r.out.find(f.shows), std::string::npos) << r.out;
    }
    // Every control character of the picture became one '?'.
    EXPECT_GE(std::count(r.out.begin(), r.out.end(), '?'), 6) << r.out;
  }
}

TEST(FontControls, TheSvgStaysAValidDocument) {
  if (!stage_test::have_tool("xmllint")) GTEST_SKIP() << "xmllint is not installed";
  TempDir dir;
  dir.write("hostile.flf", self_font({{U'A', kHostileA}}));
  for (const char* colour : {"", "--fg=red"}) {
    std::vector<std::string> args = {"-f", "./hostile.flf", "--svg", "xAx"};
    if (*colour) args.insert(args.begin(), colour);
    const Result r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    dir.write("out.svg", r.out);
    const stage_test::Ran lint =
        stage_test::shell("xmllint --noout '" + (dir.path() / "out.svg").string() + "'");
    EXPECT_EQ(lint.status, 0) << lint.out;
    EXPECT_EQ(lint.out, "");
  }
}

// Our fonts' bytes 1-31 and 127 are pictures (smileys, arrows, the house):
// drawn as themselves in every form, and as their own bytes with --cp437.
TEST(FontControls, OurFontsPicturesOfControlCodesStay) {
  TempDir dir;
  // Written as the program writes a font: 157 codes of six quoted rows, CR LF.
  std::string font;
  for (int code = 1; code <= 157; ++code)
    for (int row = 1; row <= 6; ++row)
      font += code == 'A' ? "\"\x01\x1b\x7f\"\r\n"
              : row == 1 && code > ' ' && code < 127 && code != '"'
                  ? "\"" + std::string(1, static_cast<char>(code)) + "\"\r\n"
                  : "\"\"\r\n";
  dir.write("FONT-FP.DAT", font);
  const std::string pictures = "\xE2\x98\xBA\xE2\x86\x90\xE2\x8C\x82";  // ☺ ← ⌂
  struct Case {
    std::vector<std::string> args;
    std::string shows;
  };
  const std::vector<Case> cases = {
      {{}, pictures},
      {{"--fg", "red", "--colour=always"}, pictures},
      {{"--html", "--fg", "red"}, pictures},
      {{"--comment", "c"}, pictures},
      {{"--svg"}, "\xE2\x98\xBA"},
      {{"--cp437"}, "\x01\x1b\x7f"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"-d", dir.path().string(), "-f", "FP", "A"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(args[5 % args.size()]);
    const Result r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.shows), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace cli_test
