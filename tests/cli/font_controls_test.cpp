// A font is outside input: whatever control characters its pictures hold
// (C0, DEL, C1), no output form passes them on; each shows as '?', and so
// does U+FFFE, which no XML may hold. The bytes 1-31 of our fonts are code
// page 437's pictures and stay what they are.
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
// C1's CSI and NEL, as a FIGlet font in UTF-8 holds them, and U+FFFE, which
// no XML may hold.
const std::string kHostileA = "\x1b[31m\x1b]0;x\x07\x7f\xc2\x9b\xc2\x85\xef\xbf\xbe";
const std::string kCleanedA = "?[31m?]0;x?????";

// The program's own sequences at 24 bits: an ink, a background, a reset.
const std::regex kOwnSequence("\x1b\\[(?:0|39|49|[34]8;2;\\d+;\\d+;\\d+(?:;[34]8;2;\\d+;\\d+;\\d+)?)m");

// The characters no form may write (control characters, U+FFFE) left once
// the program's own sequences are taken out, each as U+XXXX; line ends aside.
std::string controls_in(const std::string& out, bool utf8) {
  const std::string text = std::regex_replace(out, kOwnSequence, "");
  std::string found;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = utf8 ? core::next_utf8(text, pos) : static_cast<unsigned char>(text[pos++]);
    if (c != U'\n' && (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFFFE)) {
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
  bool shows_in_a_row;  // the cleaned picture stands in one piece (not in an SVG's cells, nor mirrored)
  bool bytes = false;   // code page 437 bytes, not UTF-8
};

TEST(FontControls, NoOutputFormPassesThemOn) {
  TempDir dir;
  dir.write("hostile.flf", self_font({{U'A', kHostileA}}));
  const auto with = [](std::vector<std::string> args) {
    args.insert(args.begin(), {"-w", "200", "-f", "./hostile.flf"});
    args.push_back("xAx");
    return args;
  };
  const std::vector<std::string> colour = {"--colour=always", "--colour-depth", "24"};
  const auto coloured = [&](std::vector<std::string> args) {
    args.insert(args.end(), colour.begin(), colour.end());
    return with(args);
  };
  const std::vector<Form> forms = {
      {"plain", with({}), true},
      {"colour", coloured({"--fg", "red"}), true},
      {"rainbow", coloured({"--rainbow", "--bg", "blue"}), false},
      {"html", with({"--html"}), true},
      {"html in colour", with({"--html", "--fg", "red"}), true},
      {"svg", with({"--svg"}), false},
      {"svg in colour", with({"--svg", "--gradient", "red,blue"}), false},
      {"comment", with({"--comment", "c"}), true},
      {"comment of lines", with({"--comment", "python"}), true},
      {"frame", with({"--border"}), true},
      {"frame in colour", coloured({"--border", "--fg", "red"}), true},
      {"mirror", with({"--flop"}), false},
      {"mirror in colour", coloured({"--rotate-180", "--fg", "red"}), false},
      {"cp437", with({"--cp437"}), true, true},
      {"gallery", {"-d", dir.path().string(), "-L", "xAx"}, true},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.name);
    const Result r = run(Invocation{
        .args = f.args,
        .time_limit_seconds = 30,
        .environment = {{"NO_COLOR", ""}, {"CLICOLOR_FORCE", ""}, {"TERM", "xterm"}, {"COLORTERM", ""}}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(controls_in(r.out, !f.bytes), "") << r.out;
    if (f.shows_in_a_row) {
      EXPECT_NE(r.out.find(kCleanedA), std::string::npos) << r.out;
    }
    // Each of the picture's seven characters became one '?'.
    EXPECT_GE(std::count(r.out.begin(), r.out.end(), '?'), 7) << r.out;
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
    SCOPED_TRACE(c.args.empty() ? "plain" : c.args.front());
    const Result r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.shows), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace cli_test
