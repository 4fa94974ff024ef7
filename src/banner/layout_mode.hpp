// How letters are set side by side on standard output: the FIGfont standard's
// horizontal layout modes, what a font asks for, and figlet's ways (-W -k -s
// -S -o -m) of asking for another.
#pragma once

#include <optional>

#include "fonts/fig_font.hpp"

namespace banner {

enum class Spacing { full_width, fitting, smushing };

// The horizontal smushing rules by their code values; a mode that smushes
// with none of them smushes universally.
namespace rule {
inline constexpr int equal = 1;
inline constexpr int underscore = 2;
inline constexpr int hierarchy = 4;
inline constexpr int opposite_pair = 8;
inline constexpr int big_x = 16;
inline constexpr int hardblank = 32;
inline constexpr int all = 63;
}  // namespace rule

struct LayoutMode {
  Spacing spacing = Spacing::full_width;
  int rules = 0;  // only for smushing; 0 is universal smushing
  friend bool operator==(const LayoutMode&, const LayoutMode&) = default;
};

// A font's own layout: its default mode, and the rules it smushes by when
// smushing is asked for (0: none named).
struct FontLayout {
  Spacing spacing = Spacing::full_width;
  int rules = 0;
  friend bool operator==(const FontLayout&, const FontLayout&) = default;
};

// From the font's Full_Layout where it has one, else from its Old_Layout.
FontLayout font_layout(const fonts::FigFont& font);
// A Full_Layout number's horizontal half.
FontLayout layout_of_full_layout(int full_layout);

enum class LayoutChoice {
  font_default,     // -X of layouts: what the font asks for
  full_width,       // -W
  fitting,          // -k
  smushing,         // -s: by the font's rules; a font that names none keeps its default
  forced_smushing,  // -S: smushing even where the font asks for none, universal without rules
  overlapping,      // -o: universal smushing whatever the font's rules
  number,           // -m N
};

struct LayoutRequest {
  LayoutChoice choice = LayoutChoice::font_default;
  int number = -2;  // for LayoutChoice::number
  friend bool operator==(const LayoutRequest&, const LayoutRequest&) = default;
};

inline constexpr int kLowestLayoutNumber = -2;
inline constexpr int kHighestLayoutNumber = 63;

// The request for figlet's layout number (-2 the font's own, -1 full width,
// 0 fitting, 1 to 63 smushing by those rules); nullopt outside -2 to 63.
std::optional<LayoutRequest> layout_number(int number);

LayoutMode chosen_layout(const FontLayout& font, const LayoutRequest& request);

}  // namespace banner
