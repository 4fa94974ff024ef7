// Accented letters a source lacks, made from the base letter and its mark,
// and the Æ ligature made from its two letters.
#pragma once

#include <optional>

#include "picture.hpp"

namespace fontsmith {

enum class Mark {
  grave,
  acute,
  circumflex,
  diaeresis,
  ring,
  cedilla,
  tilde,
  caron,
  breve,
  double_acute,
  dot,
  ogonek,
  stroke,  // across the letter's stem (Ł Đ)
  slash,   // across its bowl (Ø)
};

// How a font's marks are drawn: as text art, in half blocks, or in full
// blocks of the font's ink and pixel width.
struct MarkStyle {
  enum class Kind { line, half, full } kind = Kind::line;
  char32_t ink = U'\u2588';
  int columns = 1;
};

struct Decomposition {
  char32_t base;
  Mark mark;
};

// The base letter and mark of the accented letters of code page 437's first half.
std::optional<Decomposition> decompose(char32_t ch);
// The same for the further accented letters of ISO 8859-1, -2, -9 and -15,
// which only a FIGfont twin holds.
std::optional<Decomposition> decompose_further(char32_t ch);

// The base letter with its mark drawn above (below, for the cedilla) in the
// font's manner.
Picture compose(const Picture& base, Mark mark, const MarkStyle& style);

// Two letters joined into one, with no blank between them.
Picture ligature(const Picture& first, const Picture& second);

}  // namespace fontsmith
