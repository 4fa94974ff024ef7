// The sixteen colours of the text screen by name, and the blinking foregrounds
// above them, so that a screen's table names its colours instead of numbers.
#pragma once

namespace core::colours {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;
inline constexpr int kDarkGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;

// A foreground that blinks: 16 above its colour.
constexpr int blinking(int colour) {
  return colour + 16;
}

}  // namespace core::colours
