// --fit: the font a text is set in, chosen from candidates so that the text
// fits the width, for login messages and status lines that must fit the
// terminal they are shown on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/options.hpp"
#include "fonts/font_folders.hpp"

namespace cli {

// A line of the text, and whether a line end followed it.
struct TextLine {
  std::string text;
  bool ended = true;
};

struct FitChoice {
  std::optional<fonts::Path> file;  // the font to use
  std::string wrapped;              // when no font holds each line in one banner: what is done instead
  std::string problem;              // why there is none
};

// Of the candidates (--fit=FONTS as -f takes them, comma-separated, or the
// bundled fonts, each as -f CODE sets it), tallest first, then plain before
// handwriting before decorated (the index's class), the one whose widest
// banner of the text fills most of the width, set flush left whatever the
// placement; when none holds each line in one banner, the first in that
// order in which every word fits, its lines then wrapped (else the last).
FitChoice fit_font(const Options& options, const std::vector<TextLine>& text, int width);

}  // namespace cli
