// figlet as the oracle, at full width (-W) and in the font's own layout:
// every font of /usr/share/figlet (the figlet and toilet-fonts packages; .flc
// files are control files, not fonts) with every printable ASCII character,
// at -w 200. bannerly must print the rows figlet prints, trailing blanks
// aside. One table of layouts, fonts and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/oracle_rows.hpp"
#include "cli/run_bannerly.hpp"
#include "support/figlet_fonts.hpp"

namespace cli_test {
namespace {

namespace fs = std::filesystem;

using testing_support::figlet_fonts;
using testing_support::kFigletFonts;

// The first row in which the two outputs differ, for the failure message.
std::string first_difference(const std::string& ours, const std::string& theirs) {
  std::size_t at = 0;
  while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at]) ++at;
  const std::size_t line = static_cast<std::size_t>(std::count(ours.begin(), ours.begin() + at, '\n'));
  const auto row = [](const std::string& text, std::size_t n) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < n && start != std::string::npos; ++i) {
      start = text.find('\n', start);
      if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos || start >= text.size()) return std::string("(none)");
    return text.substr(start, text.find('\n', start) - start);
  };
  return "row " + std::to_string(line + 1) + ":\n  bannerly: '" + row(ours, line) + "'\n  figlet:   '" +
         row(theirs, line) + "'";
}

TEST(FigletOracle, RowsAreFigletsForEveryFontAndPrintableCharacter) {
  ASSERT_TRUE(fs::is_directory(kFigletFonts)) << "the figlet and toilet-fonts packages are test dependencies";
  std::string printable;
  for (char c = ' '; c <= '~'; ++c) printable += c;
  // Every printable character in one text (a word wider than any line, broken
  // between letters) and in pieces; then words broken at blanks.
  std::vector<std::string> texts = {printable};
  for (std::size_t at = 0; at < printable.size(); at += 12) texts.push_back(printable.substr(at, 12));
  texts.push_back("The quick brown fox jumps over the lazy dog, 1234567890 times!");
  const std::vector<fs::path> fonts = figlet_fonts();
  ASSERT_GE(fonts.size(), 39u) << "Debian's figlet and toilet-fonts hold 39 fonts";
  // Full width, and the font's own layout (what neither program is told).
  const std::vector<std::vector<std::string>> layouts = {{"-W"}, {}};

  for (const std::vector<std::string>& layout : layouts)
    for (const fs::path& font : fonts)
      for (const std::string& text : texts) {
        std::vector<std::string> args = layout;
        args.insert(args.end(), {"-w", "200", "-f", font.string(), text});
        const Result theirs = run(Invocation{.args = args, .program = "/usr/bin/figlet"});
        const Result ours = run(args);
        const std::string shown = (layout.empty() ? "" : layout[0] + " ") + font.string() + " '" + text + "'";
        ASSERT_EQ(theirs.status, 0) << "figlet failed on " << shown << ": " << theirs.err;
        EXPECT_EQ(ours.status, 0) << shown << ": " << ours.err;
        EXPECT_EQ(ours.err, "") << shown;
        const std::string a = without_trailing_blanks(ours.out), b = without_trailing_blanks(theirs.out);
        EXPECT_EQ(a, b) << shown << " " << first_difference(a, b);
      }
}

}  // namespace
}  // namespace cli_test
