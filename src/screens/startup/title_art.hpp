// The title screen's pictures: the two logo words in half blocks with their
// ten stroke groups each, and the four-row title banner in box-drawing characters.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace screens::title_art {

inline constexpr int kLogoColumn = 22;  // the words fill columns 22..57
inline constexpr int kLogoWidth = 36;
inline constexpr int kGroups = 10;
inline constexpr int kBannerRow = 20;  // rows 20..23
inline constexpr int kBannerColumn = 7;
inline constexpr int kBannerWidth = 68;

// A run of half-block characters (CP437 bytes) written at its row and column.
struct Run {
  int row;
  int column;
  std::string text;
};

struct LogoWord {
  int top_row;                      // six rows from here
  std::array<std::string, 6> rows;  // CP437, kLogoWidth cells from kLogoColumn
  // In the order a pass redraws them: the upper word from its left end,
  // the lower word from its right end.
  std::array<std::vector<Run>, kGroups> groups;
};

const LogoWord& upper_word();                      // "BANNER", rows 5..10
const LogoWord& lower_word();                      // "LY", rows 12..17
const std::array<std::string, 4>& title_banner();  // CP437, kBannerWidth cells each

}  // namespace screens::title_art
