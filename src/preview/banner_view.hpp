// What the preview shows and prints: the command line of the font, layout,
// colouring and text chosen, and the banner that command line draws, made
// from those very words by the command-line face's own stages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/cell_grid.hpp"
#include "preview/font_roster.hpp"
#include "render/colour/when.hpp"

namespace preview {

// A step of Left/Right or Tab: its label and the options it adds.
struct Choice {
  std::string_view label;
  std::vector<std::string_view> options;
};
const std::vector<Choice>& layouts();     // the font's own, -W, -k, -s
const std::vector<Choice>& colourings();  // none first

struct Shown {
  const FontChoice* font = nullptr;
  std::size_t layout = 0;
  std::size_t colouring = 0;
  std::string text;  // UTF-8
};

// The words after the program's name; every -d first.
std::vector<std::string> command_words(const std::vector<std::string>& dirs, const Shown& shown);
// "bannerly" and the words, each quoted for a POSIX shell where it needs it
// and the text always.
std::string command_line(const std::vector<std::string>& words);
std::string shell_quoted(std::string_view word);

struct Drawing {
  std::vector<std::vector<core::GridCell>> rows;  // every banner's rows, one after another
  int height = 0;                                 // the font's rows
  std::string problem;                            // why nothing could be drawn, else ""
};

// The banners `words` draw on a terminal `width` columns wide, in the
// palette numbers its escape sequences would select there.
Drawing draw_banner(const std::vector<std::string>& words, int width,
                    const render::colour::Surroundings& surroundings);

}  // namespace preview
