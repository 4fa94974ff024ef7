// Characters a source lacks, drawn in the font's own technique: a one-cell
// stand-in counts as missing; text art gets line art (box lines in a box-line
// font, a printable ink in a font drawn with its own letters, a ground under
// block art); bitmaps get fallbacks at their capitals' height and weight.
#include <gtest/gtest.h>

#include "fixture_fonts.hpp"
#include "font_check.hpp"

namespace {

using fontsmith_tests::art_font;
using fontsmith_tests::convert_bytes;
using fontsmith_tests::Rows;
using Glyphs = std::map<char32_t, std::vector<std::string>>;

const Glyphs kLineCapitals = {
    {U'A', {" /\\ ", "/--\\", "|  |"}}, {U'B', {"|~\\ ", "|-< ", "|_/ "}}, {U'C', {" __ ", "/   ", "\\__ "}}};

std::array<Rows, 158> convert(const std::string& bytes, fontsmith::ConvertOptions o = {},
                              std::vector<std::string>* notes = nullptr) {
  o.trim = true;
  return fontsmith_tests::read_back(convert_bytes(bytes, o, notes));
}

fontsmith::ConvertOptions trimmed() {
  fontsmith::ConvertOptions o;
  o.trim = true;
  return o;
}

bool uses_any(const Rows& rows, const std::string& chars_utf8) {
  std::u32string wanted;
  std::size_t pos = 0;
  while (pos < chars_utf8.size()) wanted += core::next_utf8(chars_utf8, pos);
  for (const std::string& row : rows) {
    std::size_t at = 0;
    while (at < row.size())
      if (wanted.find(core::next_utf8(row, at)) != std::u32string::npos) return true;
  }
  return false;
}

int last_ink_row(const Rows& rows) {
  for (int r = 5; r >= 0; --r)
    if (rows[static_cast<std::size_t>(r)].find_first_not_of(' ') != std::string::npos) return r;
  return -1;
}

int first_ink_row(const Rows& rows) {
  for (int r = 0; r < 6; ++r)
    if (rows[static_cast<std::size_t>(r)].find_first_not_of(' ') != std::string::npos) return r;
  return -1;
}

const std::string kBlocks = "▀▄█▌▐░▒▓■";

// The faults of a converted font but those of letters drawn alike, which
// fonts of two or three letters and a few rows cannot help.
std::vector<std::string> faults_but_confusions(const std::string& font) {
  std::vector<std::string> faults = fontsmith::check_font_bytes(font);
  std::erase_if(faults,
                [](const std::string& f) { return f.find("have the same picture") != std::string::npos; });
  return faults;
}

TEST(Fallback, OneCellSelfPictureIsMissingAndRedrawn) {
  Glyphs g = kLineCapitals;
  g[U'%'] = {"", "", "%"};
  g[U'#'] = {"", "", "#"};
  g[U'.'] = {"", "", "o"};  // one cell, but not the character itself: a picture
  std::vector<std::string> notes;
  auto p = convert(art_font(3, g), {}, &notes);
  for (int code : {'%', '#'}) {
    SCOPED_TRACE(code);
    int cells = 0;
    for (const std::string& row : p[static_cast<std::size_t>(code)])
      for (char c : row) cells += c != ' ';
    EXPECT_GT(cells, 1);
    EXPECT_FALSE(uses_any(p[static_cast<std::size_t>(code)], kBlocks));
  }
  EXPECT_EQ(p['.'][3], "o ");
  EXPECT_NE(std::find(notes.begin(), notes.end(), "%: drawn from the fallbacks"), notes.end());
}

TEST(Fallback, TextArtGetsPicturesInItsOwnTechnique) {
  struct Case {
    const char* name;
    Glyphs capitals;
    const char* forbidden;  // characters no fallback may use
    const char* wanted;     // one of these draws the smiling face
  };
  const Case cases[] = {
      {"line_art", kLineCapitals, "▀▄█▌▐░▒▓■═║╔╗╚╝", "/\\|_"},
      {"box_lines", {{U'A', {"╔═╗", "╠═╣", "║ ║"}}, {U'B', {"╔╗ ", "╠╩╗", "╚═╝"}}}, "▀▄█▌▐░▒▓■", "╔╗╚╝═║"},
      {"own_letters",
       {{U'A', {" A ", "A A", "AAA", "A A", "A A"}}, {U'B', {"BB ", "B B", "BB ", "B B", "BB "}}},
       "▀▄█▌▐░▒▓■",
       "*"},
      {"blocks", {{U'A', {"▄▀▄", "█▀█", "▀ ▀"}}, {U'B', {"█▀▄", "█▀▄", "▀▀ "}}}, "░▒▓■_/\\|", "▀▄█"},
      // Whole cells of ink and shade, as an antialiased block font draws them.
      {"whole_blocks",
       {{U'A', {" ▓▓ ", "▓▒▒▓", "████", "█  █", "█  █"}}, {U'B', {"███ ", "█  ▓", "███ ", "█  ▓", "███ "}}},
       "▀▄▌▐■_/\\|",
       "█"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = art_font(static_cast<int>(c.capitals.at(U'A').size()), c.capitals, "tlf2a");
    auto p = convert(bytes);
    for (int code : {1, 2, 127, 156, 157, 20, 21}) {
      SCOPED_TRACE(code);
      const Rows& pic = p[static_cast<std::size_t>(code)];
      EXPECT_FALSE(uses_any(pic, c.forbidden));
      EXPECT_LE(last_ink_row(pic), last_ink_row(p['A']) + 1);
    }
    EXPECT_TRUE(uses_any(p[1], c.wanted));
    // The face stands on the capitals' baseline.
    EXPECT_EQ(last_ink_row(p[1]), last_ink_row(p['A']));
    EXPECT_EQ(faults_but_confusions(convert_bytes(bytes, trimmed(), nullptr, "font.tlf")),
              std::vector<std::string>{});
  }
}

TEST(Fallback, BlockArtOnAGroundKeepsItUnderFallbacks) {
  const Glyphs capitals = {{U'A', {"░█▀█", "░█▀█", "░▀░▀"}}, {U'B', {"░█▀▄", "░█▀▄", "░▀▀░"}}};
  std::string bytes = art_font(3, capitals, "tlf2a");
  auto p = convert(bytes);
  for (int code : {1, 127, 156}) {
    SCOPED_TRACE(code);
    const Rows& pic = p[static_cast<std::size_t>(code)];
    for (int r = 1; r <= 3; ++r) {
      const std::string& row = pic[static_cast<std::size_t>(r)];
      EXPECT_EQ(row.rfind("░", 0), 0u) << row;  // the leading ground column
      EXPECT_EQ(row.substr(0, row.size() - 1).find(' '), std::string::npos) << row;
    }
  }
  EXPECT_EQ(faults_but_confusions(convert_bytes(bytes, trimmed(), nullptr, "font.tlf")),
            std::vector<std::string>{});
}

// A BDF font of square capitals `height` pixels high with strokes `weight`
// wide, and a tiny smiling face beside a full-size filled one.
std::string square_bdf(int height, int weight) {
  std::string out = "STARTFONT 2.1\nFONT_ASCENT " + std::to_string(height + 1) + "\nFONT_DESCENT 2\n" +
                    "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n";
  auto glyph = [&](int code, const std::vector<std::string>& rows) {
    out += "STARTCHAR c\nENCODING " + std::to_string(code) + "\nDWIDTH 9 0\nBBX 8 " +
           std::to_string(rows.size()) + " 0 0\nBITMAP\n";
    for (const std::string& r : rows) {
      int v = 0;
      for (int x = 0; x < 8; ++x)
        v = v * 2 + (x < static_cast<int>(r.size()) && r[static_cast<std::size_t>(x)] == '#');
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02X", v);
      out += std::string(hex) + "\n";
    }
    out += "ENDCHAR\n";
  };
  const std::string stem(static_cast<std::size_t>(weight), '#'),
      gap(static_cast<std::size_t>(7 - 2 * weight), '.');
  std::vector<std::string> square;
  for (int r = 0; r < height; ++r)
    square.push_back(r == 0 || r == height - 1 ? std::string(7, '#') : stem + gap + stem);
  for (int c = 'A'; c <= 'Z'; ++c) glyph(c, square);
  for (int c = '0'; c <= '9'; ++c) glyph(c, square);
  for (int c = 33; c <= 126; ++c)
    if (!std::isalnum(c)) glyph(c, square);
  glyph(0x263A, {".#.#.", ".....", ".###."});
  glyph(0x263B, {".###.", "#.#.#", "#####", "#...#", ".###."});
  return out + "ENDFONT\n";
}

TEST(Fallback, BitmapFallbacksMatchTheCapitalsHeightAndWeight) {
  struct Case {
    const char* name;
    int height, weight;
    fontsmith::PixelMode pixels;
  };
  const Case cases[] = {
      {"thin_full_5", 5, 1, fontsmith::PixelMode::full},
      {"thin_half_8", 8, 1, fontsmith::PixelMode::half},
      {"bold_half_8", 8, 2, fontsmith::PixelMode::half},
      {"bold_half_10", 10, 2, fontsmith::PixelMode::half},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fontsmith::ConvertOptions o;
    o.pixels = c.pixels;
    auto p =
        fontsmith_tests::read_back(convert_bytes(square_bdf(c.height, c.weight), o, nullptr, "font.bdf"));
    for (int code : {3, 127}) {
      SCOPED_TRACE(code);
      EXPECT_EQ(first_ink_row(p[static_cast<std::size_t>(code)]), first_ink_row(p['A']));
      EXPECT_EQ(last_ink_row(p[static_cast<std::size_t>(code)]), last_ink_row(p['A']));
    }
    // Bold capitals: the house's walls are as wide as the capitals' strokes.
    const std::string& walls = p[127][static_cast<std::size_t>(last_ink_row(p[127]) - 1)];
    std::size_t at = 0, wall = 0;
    while (at < walls.size() && core::next_utf8(walls, at) != U' ') ++wall;
    EXPECT_EQ(wall, static_cast<std::size_t>(c.weight)) << walls;
    // The tiny smiling face gives way to the outline of the full-size filled one.
    EXPECT_EQ(first_ink_row(p[1]), first_ink_row(p[2]));
    EXPECT_EQ(last_ink_row(p[1]), last_ink_row(p[2]));
  }
}

}  // namespace
