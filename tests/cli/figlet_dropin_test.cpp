// figlet as the oracle for figlet's remaining options: each control file of
// /usr/share/figlet (-C) on a text in its own encoding, made with iconv, with
// every font there; -D, -E and -N; the -I answers; and figlet's letters
// under a `figlet` link. Rows are compared trailing blanks aside.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/fixture_fonts.hpp"
#include "cli/oracle_rows.hpp"
#include "cli/run_bannerly.hpp"
#include "support/figlet_fonts.hpp"
#include "support/packed_fonts.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

namespace fs = std::filesystem;

using testing_support::figlet_fonts;
using testing_support::kFigletFonts;

// A control file and a text in the encoding it reads: iconv's name for it,
// or "" for bytes given as they are.
struct Sample {
  std::string control;
  std::string encoding;
  std::string text;  // UTF-8 for iconv, else the bytes
};

const std::string kIso646 = "Az[\\]{|}~#@$`^";
const std::string kAscii = "Hello ~|}{`xyz";

const Sample kSamples[] = {
    {"646-ca", "", kIso646},
    {"646-ca2", "", kIso646},
    {"646-cn", "", kIso646},
    {"646-cu", "", kIso646},
    {"646-de", "", kIso646},
    {"646-dk", "", kIso646},
    {"646-es", "", kIso646},
    {"646-es2", "", kIso646},
    {"646-fr", "", kIso646},
    {"646-gb", "", kIso646},
    {"646-hu", "", kIso646},
    {"646-irv", "", kIso646},
    {"646-it", "", kIso646},
    {"646-jp", "", kIso646},
    {"646-kr", "", kIso646},
    {"646-no", "", kIso646},
    {"646-no2", "", kIso646},
    {"646-pt", "", kIso646},
    {"646-pt2", "", kIso646},
    {"646-se", "", kIso646},
    {"646-se2", "", kIso646},
    {"646-yu", "", kIso646},
    {"8859-2", "ISO-8859-2", "Zażółć gęślą"},
    {"8859-3", "ISO-8859-3", "Ĉu ĝi ŝanĝiĝas ħ"},
    {"8859-4", "ISO-8859-4", "Ąčęėįšųūž ĸ"},
    {"8859-5", "ISO-8859-5", "Привет мир"},
    {"8859-7", "ISO-8859-7", "Γειά σου"},
    {"8859-8", "ISO-8859-8", "שלום abc"},
    {"8859-9", "ISO-8859-9", "İstanbul ğüşıöç"},
    {"koi8r", "KOI8-R", "Привет мир"},
    {"jis0201", "SHIFT_JIS", "ｱｲｳ ABC"},
    {"utf8", "UTF-8", "Grüße ąčę Привет"},
    {"hz", "", "A~~B~xC"},
    {"upper", "ISO-8859-1", "abc äöü xyz"},
    {"frango", "", kAscii},
    {"ilhebrew", "", kAscii},
    {"ushebrew", "", kAscii},
    {"uskata", "", kAscii},
    {"moscow", "", kAscii},
};

std::string bytes_of(const Sample& s) {
  if (s.encoding.empty()) return s.text;
  const Result made = run(
      Invocation{.args = {"-f", "UTF-8", "-t", s.encoding}, .input = s.text, .program = "/usr/bin/iconv"});
  EXPECT_EQ(made.status, 0) << s.encoding << ": " << made.err;
  return made.out;
}

bool ascii(const std::string& s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Both programs on every font of figlet's folder, with the same arguments
// and input bytes; figlet's must succeed. figlet writes a font's own bytes
// (Latin-1 or UTF-8) and mangles some fonts' pictures past ASCII, where ours
// are UTF-8: fonts whose output is ASCII are compared, a third at least.
void compare_on_every_font(const std::vector<std::string>& options, const std::string& input) {
  const std::vector<fs::path> fonts = figlet_fonts();
  ASSERT_GE(fonts.size(), 39u) << "the figlet and toilet-fonts packages are test dependencies";
  std::size_t compared = 0;
  for (const fs::path& font : fonts) {
    // figlet is no oracle past ASCII in these: it drops or garbles the
    // pictures of bubble, digital and term there, finds none of the
    // katakana in smascii9 and bigascii9 (echo ア | figlet -C utf8 -f
    // smascii9.tlf draws nothing), and sets right-to-left ivrit one column
    // off the standard.
    const std::string name = font.filename().string();
    constexpr std::string_view kNotOracles[] = {"bubble.flf",   "digital.flf",   "term.flf",
                                                "smascii9.tlf", "bigascii9.tlf", "ivrit.flf"};
    if (std::find(std::begin(kNotOracles), std::end(kNotOracles), name) != std::end(kNotOracles)) continue;
    std::vector<std::string> args = options;
    args.insert(args.end(), {"-w", "200", "-f", font.string()});
    const Result theirs = run(Invocation{.args = args, .input = input, .program = "/usr/bin/figlet"});
    const Result ours = run(args, input);
    std::string shown = font.filename().string();
    for (const std::string& o : options) shown += " " + o;
    ASSERT_EQ(theirs.status, 0) << "figlet failed on " << shown << ": " << theirs.err;
    EXPECT_EQ(ours.status, 0) << shown << ": " << ours.err;
    if (!ascii(theirs.out)) continue;
    ++compared;
    EXPECT_EQ(without_trailing_blanks(ours.out), without_trailing_blanks(theirs.out)) << shown;
  }
  EXPECT_GE(compared * 3, fonts.size()) << "figlet's output was ASCII for too few fonts";
}

class ControlFileOracle : public ::testing::TestWithParam<Sample> {};

TEST_P(ControlFileOracle, DrawsWhatFigletDrawsInEveryFont) {
  const Sample& s = GetParam();
  ASSERT_TRUE(fs::exists(kFigletFonts / (s.control + ".flc")));
  compare_on_every_font({"-C", s.control}, bytes_of(s) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Debian, ControlFileOracle, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                           std::string name = info.param.control;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(FigletDropIn, TheGermanLettersAndTheListOfControlFilesAreFiglets) {
  const std::string latin1 = "Az[\\]{|}~ x\n";
  const std::vector<std::vector<std::string>> cases = {
      {"-D"}, {"-D", "-E"}, {"-C", "8859-2", "-N"}, {"-D", "-C", "upper"}, {"-C", "upper", "-C", "646-de"},
  };
  for (const auto& options : cases) compare_on_every_font(options, latin1);
}

TEST(FigletDropIn, AnswersFigletsInformationCodes) {
  testing_support::TempDir dir;
  const std::vector<std::vector<std::string>> cases = {
      {"-I1"},
      {"-I2"},
      {"-I", "3"},
      {"-f", "slant.flf", "-I3"},
      {"-f", "/x/mini", "-I3"},
      {"-I4", "-w", "60"},
      {"-I4"},
      {"-I5"},
      {"-I7"},
      {"-d", "/tmp", "-I2"},
      {"-I1", "-I5"},
      {"-I", "-1", "Hi", "-f", "standard.flf"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const std::string& a : args) shown += a + " ";
    // Off a terminal, and with the font folder named or not.
    for (const std::string& folder : {std::string(), std::string("/usr/share")}) {
      const Invocation how{.args = args, .environment = {{"FIGLET_FONTDIR", folder}, {"COLUMNS", "50"}}};
      Invocation figlet = how;
      figlet.program = "/usr/bin/figlet";
      const Result theirs = run(figlet), ours = run(how);
      EXPECT_EQ(ours.status, theirs.status) << shown;
      EXPECT_EQ(without_trailing_blanks(ours.out), without_trailing_blanks(theirs.out)) << shown << folder;
    }
  }
  // -v is -I0: our own words.
  const Result version = run({"-v"});
  EXPECT_EQ(version.out.rfind(std::string("bannerly ") + BANNERLY_VERSION, 0), 0u) << version.out;
  EXPECT_EQ(run({"-I0"}).out, version.out);
}

// Started as `figlet`, -L is left to right and -x the font's own
// justification, and a name is figlet's font file first.
TEST(FigletDropIn, UnderFigletsNameTheLettersAreFiglets) {
  testing_support::TempDir dir;
  const fs::path link = dir.path() / "figlet";
  fs::create_symlink(bannerly_path(), link);
  const std::string text = "Hello there, world of words\n";
  const std::vector<std::vector<std::string>> cases = {
      {"-L", "-x"}, {"-R", "-x"}, {"-c", "-x"}, {"-w", "60", "-p"}, {"-f", "slant", "-c"}, {"-r", "-L"},
  };
  for (const auto& args : cases) {
    const Result theirs = run(Invocation{.args = args, .input = text, .program = "/usr/bin/figlet"});
    const Result ours = run(Invocation{.args = args, .input = text, .program = link.string()});
    EXPECT_EQ(ours.status, 0) << args.front() << ": " << ours.err;
    EXPECT_EQ(without_trailing_blanks(ours.out), without_trailing_blanks(theirs.out)) << args.front();
  }
}

}  // namespace
}  // namespace cli_test

namespace cli_test {
namespace {

std::size_t row_count(const std::string& s) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// The Debian fonts whose full_layout sets vertical bits: in their own
// vertical layout the banners come no farther apart than at full height, the first
// banner's top rows and the last one's bottom rows untouched, with every
// justification, paragraph mode, colour and a frame.
TEST(VerticalLayoutOnDebianFonts, BannersComeCloserAndKeepTheirOuterRows) {
  const std::string text = "Hi\nthere\n";
  for (const char* name :
       {"big.flf", "bubble.flf", "ivrit.flf", "slant.flf", "small.flf", "smslant.flf", "standard.flf"}) {
    const std::string font = (kFigletFonts / name).string();
    const Result full = run({"-f", font, "-w", "80"}, text);
    const Result own = run({"-f", font, "-w", "80", "--vertical-layout=font"}, text);
    SCOPED_TRACE(name);
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_LE(row_count(own.out), row_count(full.out));
    const auto lines = [](const std::string& s) {
      std::vector<std::string> v;
      std::size_t at = 0;
      while (at < s.size()) {
        const std::size_t end = std::min(s.find('\n', at), s.size());
        v.push_back(s.substr(at, end - at));
        at = end + 1;
      }
      return v;
    };
    const auto a = lines(full.out), b = lines(own.out);
    EXPECT_EQ(a.front(), b.front());
    EXPECT_EQ(a.back(), b.back());
    for (const std::vector<std::string>& more : {std::vector<std::string>{"-c"},
                                                 {"-r"},
                                                 {"-p"},
                                                 {"-k"},
                                                 {"-S"},
                                                 {"--border"},
                                                 {"--fg", "red", "--colour=always"},
                                                 {"--html"}}) {
      std::vector<std::string> args = {"-f", font, "-w", "80", "--vertical-layout=smush"};
      args.insert(args.end(), more.begin(), more.end());
      const Result r = run(args, text);
      EXPECT_EQ(r.status, 0) << more.front() << ": " << r.err;
      EXPECT_FALSE(r.out.empty()) << more.front();
    }
  }
  // Digital names vertical smushing and no rule: universal, the lower banner shows.
  const Result digital =
      run({"-f", (kFigletFonts / "digital.flf").string(), "--vertical-layout=font"}, "a\nb\n");
  EXPECT_EQ(digital.out, "+-+\n|a|\n+-+\n|b|\n+-+\n");
}

// Right to left, each letter goes into the one on its left as, left to
// right, the next goes into the one before: the same amount from the facing
// row ends, the rules on the pair in screen order. On a hand-made font whose
// letters meet in hardblanks, underscores and hierarchy pairs in single rows,
// "AB" right to left is "BA" left to right, letter pair by letter pair.
TEST(RightToLeft, SmushesEachPairAsLeftToRightInScreenOrder) {
  testing_support::TempDir dir;
  std::string font = "flf2a$ 3 2 8 63 0 0 191\n";
  const char* pictures[] = {"_|", "$ ", "/_", "_ ", "|$", "[ ", "\\ ", " _", "<>", "$$", " )", "_|"};
  for (int c = 32; c < 127; ++c)
    for (int r = 0; r < 3; ++r) {
      const std::string row = c == ' ' ? "$$" : pictures[(c * 3 + r * 5) % 12];
      font += row + (r == 2 ? "@@\n" : "@\n");
    }
  for (const char* d : {"\xC4", "\xD6", "\xDC", "\xE4", "\xF6", "\xFC", "\xDF"})
    for (int r = 0; r < 3; ++r) font += std::string(d) + (r == 2 ? "@@\n" : "@\n");
  dir.write("pairs.flf", font);
  const auto trimmed = [](const std::string& s) {
    std::vector<std::string> rows;
    std::size_t at = 0, least = std::string::npos;
    while (at < s.size()) {
      const std::size_t end = std::min(s.find('\n', at), s.size());
      std::string row = s.substr(at, end - at);
      row.erase(row.find_last_not_of(' ') + 1);
      if (!row.empty()) least = std::min(least, row.find_first_not_of(' '));
      rows.push_back(row);
      at = end + 1;
    }
    for (std::string& row : rows) row = row.size() > least ? row.substr(least) : "";
    return rows;
  };
  int pairs = 0;
  for (int a = '!'; a <= '~'; a += 3)
    for (int b = '"'; b <= '~'; b += 4) {
      if (a == '-' || b == '-') continue;
      const std::string ab{static_cast<char>(a), static_cast<char>(b)};
      const std::string ba{static_cast<char>(b), static_cast<char>(a)};
      const Result rtl = run({"-f", "./pairs.flf", "-w", "100", "-R", "--", ab});
      const Result ltr = run({"-f", "./pairs.flf", "-w", "100", "--left-to-right", "--", ba});
      EXPECT_EQ(trimmed(rtl.out), trimmed(ltr.out)) << ab;
      ++pairs;
    }
  EXPECT_GT(pairs, 600);
}

}  // namespace
}  // namespace cli_test

namespace cli_test {
namespace {

// NAME.zip and NAME.gz are found as NAME.flf is; a path that names nothing
// that opens says why, as a path.
TEST(CompressedFontLookup, NamesAreFontFilesAndPathsSayWhatIsWrong) {
  testing_support::TempDir dir;
  const std::string font = fig_font();
  dir.write("plain.flf", font);
  dir.write("packed.zip", testing_support::zip_of(testing_support::deflate_bomb(font, '\n', 1)));
  dir.write("packed.gz", testing_support::gzip_of(testing_support::deflate_bomb(font, '\n', 1)));
  const Result plain = run({"-f", "./plain.flf", "AB"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  for (const char* name : {"packed.zip", "packed.gz"}) {
    const Result r = run({"-f", name, "AB"});
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_EQ(r.out, plain.out) << name;
  }
  fs::create_symlink("loop.flf", dir.path() / "loop.flf");
  struct Case {
    std::string path, says;
  };
  const Case cases[] = {
      {"./loop.flf", "cannot open font file ./loop.flf: Too many levels of symbolic links"},
      {"/nowhere/banner.flf", "cannot open font file /nowhere/banner.flf: No such file or directory"},
  };
  for (const Case& c : cases) {
    const Result r = run({"-f", c.path, "A"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("not found in"), std::string::npos) << r.err;
  }
}

// -t takes the terminal's width, standard output a terminal or not; without
// a terminal the width before it stays.
TEST(FigletDropIn, TerminalWidthIsTheTerminals) {
  const auto width_under = [](unsigned short columns, std::vector<std::string> args) {
    int master = -1, slave = -1;
    winsize size{};
    size.ws_col = columns;
    size.ws_row = 25;
    if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) return std::string("no pty");
    std::vector<std::string> all = {bannerly_path()};
    all.insert(all.end(), args.begin(), args.end());
    int out[2];
    if (::pipe(out) != 0) return std::string("no pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setsid();
      ::ioctl(slave, TIOCSCTTY, 0);
      ::dup2(slave, STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);  // a pipe: the width comes from the terminal
      ::dup2(slave, STDERR_FILENO);
      std::vector<char*> argv;
      for (std::string& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    ::close(slave);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(master);
    return text;
  };
  EXPECT_EQ(width_under(123, {"-t", "-I4"}), "123\n");
  EXPECT_EQ(width_under(123, {"-w", "60", "-t", "-I4"}), "123\n");
  EXPECT_EQ(width_under(123, {"-t", "-w", "60", "-I4"}), "60\n");
  // figlet says the same under the same terminal.
  EXPECT_EQ(run(Invocation{.args = {"-w", "60", "-t", "-I4"}, .program = "/usr/bin/figlet"}).out,
            run({"-w", "60", "-t", "-I4"}).out);
}

}  // namespace
}  // namespace cli_test
