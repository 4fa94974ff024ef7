// The bundled fonts on standard output, set from their FIGfont twins: those
// made from FIGlet and TOIlet fonts in their source's layout, the bitmap
// fonts' letters never merge, every banner has the font's full height with
// its blank rows, and an empty line is a blank banner of that height.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/font_index.hpp"
#include "cli/run_bannerly.hpp"
#include "core/cp437.hpp"
#include "fonts/font_loading.hpp"
#include "fonts/glyph_table.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

using testing_support::source_dir;

struct Bundled {
  std::string code, name, layout;
};

// The index's code and layout columns.
std::vector<Bundled> bundled_fonts() {
  std::vector<Bundled> fonts;
  for (const std::vector<std::string>& cells : font_index_rows()) {
    fonts.push_back({cells.at(0), cells.at(1), cells.size() > 7 ? cells[7] : ""});
  }
  return fonts;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Columns of the widest row, counted in characters.
std::size_t width(const std::string& text) {
  std::size_t widest = 0;
  for (const std::string& line : lines_of(text)) {
    std::size_t n = 0;
    for (const char c : line) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    widest = std::max(widest, n);
  }
  return widest;
}

std::string draw(const std::string& code, std::vector<std::string> options, const std::string& input) {
  options.insert(options.end(), {"-f", code, "-w", "1000"});
  const Result r = run(options, input);
  EXPECT_EQ(r.status, 0) << code << ": " << r.err;
  return r.out;
}

class OurFonts : public ::testing::Test {
 protected:
  testing_support::TempDir empty;  // the bundled fonts only
};

// A font's FIGfont twin, which standard output sets it from: its header's
// words, and the pictures of ASCII's printable characters, end marks removed
// and hardblanks made blanks.
struct Twin {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> pictures;  // '!' to '~'
};

Twin read_twin(const Bundled& f) {
  std::string name = "bannerly-";
  for (const char c : f.name) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::ifstream in(source_dir() / "fonts" / (name + ".flf"));
  if (!in) in.open(source_dir() / "fonts" / (name + ".tlf"));
  Twin twin;
  std::string line;
  std::getline(in, line);
  std::stringstream words(line);
  for (std::string w; words >> w;) twin.header.push_back(w);
  const std::string hardblank = line.substr(5, line.find(' ') - 5);
  const int height = std::stoi(twin.header.at(1)), comments = std::stoi(twin.header.at(5));
  for (int i = 0; i < comments; ++i) std::getline(in, line);
  for (int c = ' '; c <= '~'; ++c) {
    std::vector<std::string> rows;
    for (int r = 0; r < height && std::getline(in, line); ++r) {
      const char mark = line.back();
      while (!line.empty() && line.back() == mark) line.pop_back();
      for (std::size_t at; !hardblank.empty() && (at = line.find(hardblank)) != std::string::npos;)
        line.replace(at, hardblank.size(), " ");
      line.erase(line.find_last_not_of(' ') + 1);
      rows.push_back(line);
    }
    if (c != ' ') twin.pictures.push_back(rows);
  }
  return twin;
}

// Fonts from FIGlet and TOIlet fonts set as their source does: fitted or
// smushed by default, at full width (letter.tlf, future.tlf) where the
// source asks for it; bitmaps at full width.
TEST_F(OurFonts, FontsAreSetInTheirSourcesLayoutAndBitmapsAtFullWidth) {
  for (const Bundled& f : bundled_fonts()) {
    const std::size_t fitted = width(draw(f.code, {}, "Hello World\n"));
    const std::size_t full = width(draw(f.code, {"-W"}, "Hello World\n"));
    const bool source_full_width = read_twin(f).header.at(4) == "-1";
    if (f.layout.rfind("fitting", 0) == 0 && !source_full_width)
      EXPECT_LT(fitted, full) << f.code;
    else
      EXPECT_EQ(fitted, full) << f.code;
  }
}

// In every layout, each letter of a bitmap font stands where it stands alone,
// and the column after its ink stays blank: the next letter's ink never
// touches it.
TEST_F(OurFonts, BitmapLettersNeverMerge) {
  const std::string letters = "AHMTWXafgjmwy0147";
  std::string singles, pairs;
  for (const char a : letters) {
    singles += std::string(1, a) + "\n";
    for (const char b : letters) pairs += std::string{a, b} + "\n";
  }
  for (const Bundled& f : bundled_fonts()) {
    if (f.layout != "pixels") continue;
    for (const std::vector<std::string>& mode :
         std::vector<std::vector<std::string>>{{}, {"-k"}, {"-S"}, {"-o"}, {"-m", "63"}}) {
      const std::vector<std::string> alone = lines_of(draw(f.code, mode, singles));
      const std::vector<std::string> both = lines_of(draw(f.code, mode, pairs));
      ASSERT_EQ(alone.size() % letters.size(), 0u) << f.code;
      const std::size_t height = alone.size() / letters.size();
      ASSERT_EQ(both.size(), height * letters.size() * letters.size()) << f.code;
      for (std::size_t i = 0; i < letters.size(); ++i)
        for (std::size_t j = 0; j < letters.size(); ++j) {
          // The first letter's columns and the one after them, as it is drawn alone.
          std::size_t ink_end = 0;
          for (std::size_t r = 0; r < height; ++r)
            ink_end = std::max(ink_end, core::cp437(alone[i * height + r]).size());
          for (std::size_t r = 0; r < height; ++r) {
            std::string first = core::cp437(alone[i * height + r]);
            std::string pair = core::cp437(both[(i * letters.size() + j) * height + r]);
            first.resize(ink_end + 1, ' ');
            pair.resize(std::max(pair.size(), ink_end + 1), ' ');
            EXPECT_EQ(pair.substr(0, ink_end + 1), first)
                << f.code << " " << (mode.empty() ? "default" : mode[0]) << ": " << letters[i] << letters[j];
          }
        }
    }
  }
}

// Each banner is the twin's picture with all its rows, the blank ones too.
TEST_F(OurFonts, EveryBannerHasTheFontsFullHeightWithItsBlankRows) {
  for (const Bundled& f : bundled_fonts()) {
    const Twin twin = read_twin(f);
    std::string input;
    for (int c = '!'; c <= '~'; ++c) input += std::string(1, static_cast<char>(c)) + "\n";
    const std::vector<std::string> out = lines_of(draw(f.code, {"-W"}, input));
    const std::size_t height = twin.pictures.at(0).size();
    ASSERT_EQ(out.size(), height * ('~' - '!' + 1)) << f.code;
    for (int c = '!'; c <= '~'; ++c) {
      const std::size_t at = static_cast<std::size_t>(c - '!') * height;
      const std::vector<std::string> banner(out.begin() + static_cast<std::ptrdiff_t>(at),
                                            out.begin() + static_cast<std::ptrdiff_t>(at + height));
      EXPECT_EQ(banner, twin.pictures[static_cast<std::size_t>(c - '!')])
          << f.code << " '" << static_cast<char>(c) << "'";
    }
  }
}

// The pictures that lost a blank row inside them when blank rows were dropped.
TEST_F(OurFonts, ABlankRowInsideAPictureStaysInTheBanner) {
  for (const auto& [code, text] :
       std::vector<std::pair<std::string, std::string>>{{"CH", "!"}, {"SC", ":"}, {"TI", "ij"}}) {
    std::vector<std::string> rows = lines_of(draw(code, {}, text + "\n"));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    while (!rows.empty() && rows.front().empty()) rows.erase(rows.begin());
    EXPECT_NE(std::find(rows.begin(), rows.end(), ""), rows.end()) << code << " " << text;
  }
}

// Rows with their trailing blanks removed.
std::string without_trailing_blanks(const std::string& text) {
  std::string out;
  for (std::string line : lines_of(text)) {
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

// A copy of our Standard in the current folder (as the full-screen program's
// folders hold) is still set from its twin; a font changed from it is the
// user's own, drawn from its pictures as a font named by its file is.
TEST(BundledCopy, ACopyOfOurFontIsSetFromItsTwinAndAChangedOneFromItself) {
  std::ifstream in(testing_support::build_dir() / "fonts" / "FONT-ST.DAT", std::ios::binary);
  const std::string bundled{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(bundled.empty());
  const std::vector<std::string> text = {"-w", "1000", "Hello World"};
  const Result figlet = run(Invocation{.args = text, .program = "/usr/bin/figlet"});
  ASSERT_EQ(figlet.status, 0) << figlet.err;
  const std::string expected = without_trailing_blanks(figlet.out);
  const auto ours = [&](std::vector<std::string> options) {
    options.insert(options.end(), text.begin(), text.end());
    const Result r = run(options);
    EXPECT_EQ(r.status, 0) << r.err;
    return without_trailing_blanks(r.out);
  };
  {
    testing_support::TempDir here;
    here.write("FONT-ST.DAT", bundled);
    EXPECT_EQ(ours({}), expected);
    EXPECT_EQ(ours({"-f", "ST"}), expected);
    EXPECT_EQ(ours({"-f", "Standard"}), expected);
  }
  {
    // H's second row inked over, the file's size kept.
    std::string changed = bundled;
    std::size_t at = 0;
    for (int line = 0; line < ('H' - 1) * 6 + 1; ++line) at = changed.find('\n', at) + 1;
    for (std::size_t i = at + 1; changed[i] != '"'; ++i) changed[i] = '#';
    ASSERT_EQ(changed.size(), bundled.size());
    testing_support::TempDir here;
    here.write("FONT-ST.DAT", changed);
    const std::string from_file = ours({"-f", "./FONT-ST.DAT"});
    EXPECT_NE(from_file.find("###"), std::string::npos) << from_file;
    EXPECT_EQ(ours({}), from_file);
    EXPECT_EQ(ours({"-f", "ST"}), from_file);
  }
}

TEST_F(OurFonts, AnEmptyLineIsABlankBannerOfTheFullHeight) {
  for (const Bundled& f : bundled_fonts()) {
    const std::string one = draw(f.code, {}, "Hi\n");
    const std::size_t height = lines_of(one).size();
    EXPECT_EQ(draw(f.code, {}, "Hi\n\nHi\n"), one + std::string(height, '\n') + one) << f.code;
  }
}

}  // namespace
}  // namespace cli_test
