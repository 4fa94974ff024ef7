// --fit: the font a text is set in, chosen from candidates so that the text
// fits the width, for login messages and status lines that must fit the
// terminal they are shown on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/font_folders.hpp"
#include "cli/options.hpp"

namespace cli {

// A line of the text, and whether a line end followed it.
struct TextLine {
  std::string text;
  bool ended = true;
};

struct FitChoice {
  std::optional<Path> file;  // the font to use
  std::string problem;       // why there is none
};

// Of the candidates (--fit=FONTS as -f takes them, comma-separated, or the
// bundled fonts), the first by height, then the text's width, both
// descending, then code, in which every line of the text fits one banner in
// the width; when none fits, the last, whose banners then break.
FitChoice fit_font(const Options& options, const std::vector<TextLine>& text, int width);

}  // namespace cli
