// Shared by the fontsmith tests: the fixture fonts, converting one, and
// reading a font file's pictures back through the program's field reader.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "commands.hpp"
#include "core/cp437.hpp"
#include "fonts/field_reader.hpp"
#include "options.hpp"
#include "support/temp_dir.hpp"

namespace fontsmith_tests {

inline std::filesystem::path fixture(const std::string& name) {
  return testing_support::source_dir() / "tests" / "tools" / "fixtures" / name;
}

// Six rows of a picture, in UTF-8.
using Rows = std::array<std::string, 6>;

// Screen columns of a UTF-8 row: one a character.
inline std::size_t columns(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// Every picture of a font file, as the program reads it (codes 1-157).
inline std::array<Rows, 158> read_back(const std::string& bytes) {
  std::array<Rows, 158> pictures{};
  fonts::FieldReader reader(bytes);
  for (int field = 0; field < 942; ++field) {
    auto text = reader.read_field();
    if (!text) break;
    pictures[static_cast<std::size_t>(field / 6 + 1)][static_cast<std::size_t>(field % 6)] =
        core::cp437_to_utf8(*text);
  }
  return pictures;
}

// A font file's lines without their CR LF, for tests that spoil or replace some.
using Lines = std::vector<std::string>;

inline Lines split(const std::string& bytes) {
  Lines lines;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", pos);
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

inline std::string join(const Lines& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The converter's options from a list of flags, as the command line gives them.
struct Flags {
  fontsmith::PixelMode pixels = fontsmith::PixelMode::automatic;
  fontsmith::HeavyLines lines = fontsmith::HeavyLines::keep;
  bool trim = false;
  int columns = 1;
  char32_t ink = U'\u2588';
  std::optional<int> top{};
  std::u32string compose{};
};

inline fontsmith::ConvertOptions options_for(const std::string& source, const Flags& f) {
  fontsmith::ConvertOptions o;
  o.source = fixture(source);
  o.pixels = f.pixels;
  o.lines = f.lines;
  o.trim = f.trim;
  o.columns = f.columns;
  o.ink = f.ink;
  o.top = f.top;
  o.compose = f.compose;
  return o;
}

// A FIGlet font of `height` rows (or a TOIlet one) in the bytes given: the
// glyphs named are drawn, the other required ones left empty; glyphs past
// the required 102 are code-tagged.
inline std::string art_font(int height, const std::map<char32_t, std::vector<std::string>>& glyphs,
                            const std::string& magic = "flf2a") {
  std::string out = magic + "$ " + std::to_string(height) + " " + std::to_string(height) + " 20 -1 1\n";
  out += "Test font.\n";
  auto glyph = [&](char32_t ch) {
    auto it = glyphs.find(ch);
    for (int r = 0; r < height; ++r) {
      std::string row = it != glyphs.end() && r < static_cast<int>(it->second.size())
                            ? it->second[static_cast<std::size_t>(r)]
                            : std::string();
      out += row + (r + 1 == height ? "@@\n" : "@\n");
    }
  };
  std::vector<char32_t> required;
  for (char32_t c = 32; c < 127; ++c) required.push_back(c);
  for (char32_t c : {U'Ä', U'Ö', U'Ü', U'ä', U'ö', U'ü', U'ß'}) required.push_back(c);
  for (char32_t c : required) glyph(c);
  for (const auto& [ch, rows] : glyphs)
    if (std::find(required.begin(), required.end(), ch) == required.end()) {
      out += std::to_string(static_cast<unsigned long>(ch)) + " tagged\n";
      glyph(ch);
    }
  return out;
}

// The source of a sound line-art FIGlet font of five rows: A, B and C
// drawn, every other character composed or drawn by the fallbacks, and no
// two of them alike (a font of two or three rows cannot keep them apart).
inline std::string sound_art_source() {
  const std::map<char32_t, std::vector<std::string>> capitals = {
      {U'A', {" /\\ ", "/  \\", "|--|", "|  |", "|  |"}},
      {U'B', {"|~~\\", "|  /", "|-< ", "|  \\", "|__/"}},
      {U'C', {" __ ", "/   ", "|   ", "|   ", "\\__ "}}};
  return art_font(5, capitals);
}

// Converts font bytes written to a file of a temporary folder.
inline std::string convert_bytes(const std::string& bytes, fontsmith::ConvertOptions options,
                                 std::vector<std::string>* notes = nullptr, const char* name = "font.flf") {
  testing_support::TempDir dir(false);
  dir.write(name, bytes);
  options.source = dir.path() / name;
  return fontsmith::convert_source(options, notes);
}

}  // namespace fontsmith_tests
