// Which characters of text art draw a horizontal stroke when two or more
// stand side by side, and how.
#include "strokes.hpp"

namespace fontsmith {

StrokeCell art_stroke_char(char32_t c) {
  switch (c) {
    // The line characters that draw horizontals.
    case U'_':
    case U'-':
    case U'=':
    case U'─':
    case U'═':
      return StrokeCell::line;
    // Solid inks: a run of them is a bar, as a run of pixels is (the shades
    // ░ ▒ are grounds and shadows, not ink).
    case U'#':
    case U'@':
    case U'$':
    case U'%':
    case U'&':
    case U'*':
    case U'█':
    case U'▀':
    case U'▄':
    case U'■':
    case U'▓':
      return StrokeCell::solid;
    default:
      break;
  }
  // Letters and digits, as fonts drawn with the letter itself use them.
  const bool letter = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
                      (c >= U'À' && c <= U'ÿ' && c != U'×' && c != U'÷');
  return letter ? StrokeCell::solid : StrokeCell::none;
}

}  // namespace fontsmith
