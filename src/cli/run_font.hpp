// The one font of a run, found and read as -f NAME asks for it: a code or
// name of ours set from its FIGfont twin on standard output, any other font
// file as it is; shared by standard output and the preview, which must agree.
#pragma once

#include <optional>
#include <string>

#include "cli/options.hpp"
#include "fonts/font_folders.hpp"
#include "fonts/loaded_font.hpp"

namespace cli {

struct RunFont {
  std::optional<fonts::LoadedFont> font;  // none when `problem` says why
  std::string name;                       // what warnings call it: a code for ours, else the file name
  fonts::Path file;                       // the file read
  std::string problem;
};

// Whether a frame goes round the banners.
bool framed(const Options& o);

// The font of `o`, read for the characters of its words (all when none).
RunFont run_font(const Options& o);

}  // namespace cli
