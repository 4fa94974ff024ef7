// The font data files the program reads change only where a picture was
// mended on purpose: every other picture is the one the earlier font build made,
// as recorded (a hash of its six rows) in fixtures/earlier-pictures.txt.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/cp437.hpp"
#include "fonts/field_reader.hpp"
#include "support/temp_dir.hpp"

namespace {

using testing_support::source_dir;

std::uint64_t fnv1a(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

// By font code, the hash of each code's six rows (codes 1-157).
std::map<std::string, std::map<int, std::string>> recorded() {
  std::ifstream in(source_dir() / "tests" / "tools" / "fixtures" / "earlier-pictures.txt");
  std::map<std::string, std::map<int, std::string>> hashes;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream words(line);
    std::string font;
    int code = 0;
    words >> font >> code;
    for (std::string hash; words >> hash; ++code) hashes[font][code] = hash;
  }
  return hashes;
}

std::map<int, std::string> hashes_now(const std::string& font) {
  std::ifstream in(source_dir() / "fonts" / ("FONT-" + font + ".DAT"), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  fonts::FieldReader fields(bytes.str());
  std::map<int, std::string> hashes;
  for (int code = 1; code <= 157; ++code) {
    std::string rows;
    for (int r = 0; r < 6; ++r) {
      const auto field = fields.read_field();
      if (!field) return hashes;
      rows += (r ? "\n" : "") + *field;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(rows)));
    hashes[code] = hex;
  }
  return hashes;
}

// The pictures mended since, by font: the character and those made from it
// (an accented letter composed on it, a small letter taking its capital).
const std::map<std::string, std::u32string> kMended = {
    {"DO", U"235GSZ"}, {"FU", U"25"}, {"IT", U"MW"}, {"RE", U"e"}, {"RO", U"8"}, {"SD", U"0"}, {"TI", U"0"},
};

TEST(EarlierPictures, OnlyTheMendedPicturesChanged) {
  const auto before = recorded();
  ASSERT_EQ(before.size(), 24u);
  for (const auto& [font, codes] : before) {
    const std::map<int, std::string> now = hashes_now(font);
    ASSERT_EQ(now.size(), 157u) << font;
    std::set<int> mended;
    if (auto it = kMended.find(font); it != kMended.end())
      for (const char32_t c : it->second)
        if (auto code = core::unicode_to_cp437(c)) mended.insert(*code);
    for (const auto& [code, hash] : codes) {
      if (mended.count(code)) {
        EXPECT_NE(now.at(code), hash) << font << " code " << code << " was to be mended";
      } else {
        EXPECT_EQ(now.at(code), hash) << font << " code " << code;
      }
    }
  }
}

}  // namespace
