// The texts the core probe draws, in PC colours, with the ANSI colours a
// terminal must show them in: box, block and pictograph characters included.
#pragma once

namespace probe {

struct DrawnText {
  int row;
  int column;
  const char* utf8;
  int pc_fg;  // 16..31 blink
  int pc_bg;  // 8..15 show as the low three bits
  int ansi_fg;
  int ansi_bg;
  bool blink;
};

inline constexpr DrawnText kDrawnTexts[] = {
    {1, 1, "╔══════╗", 14, 1, 11, 4, false},        {2, 1, "║ BOX  ║", 15, 1, 15, 4, false},
    {3, 1, "╚══════╝", 14, 1, 11, 4, false},        {5, 10, "█▀▄ ░▒▓", 12, 0, 9, 0, false},
    {7, 30, "BLINKING", 28, 1, 9, 4, true},         {9, 1, "☺☻♥ ⌂ £¥ Ä", 10, 4, 10, 1, false},
    {11, 5, "BROWN ON GREY", 6, 7, 3, 7, false},    {13, 40, "CYAN ON MAGENTA", 3, 5, 6, 5, false},
    {15, 1, "BACKGROUND 10", 15, 10, 15, 2, false}, {17, 60, "DARK GREY", 8, 0, 8, 0, false},
    {25, 71, "LAST CELL>", 11, 0, 14, 0, false},
};

// Shown once the probe is ready for keys.
inline constexpr const char* kReady = "PROBE READY";

}  // namespace probe
