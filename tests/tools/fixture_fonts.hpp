// Shared by the fontsmith tests: the fixture fonts, converting one, and
// reading a font file's pictures back through the program's field reader.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace fontsmith_tests
