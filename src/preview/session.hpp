// The preview on a terminal: the keys that move through the fonts, layouts
// and colourings, edit the text and filter the fonts, and the screen drawn
// after each of them, until Enter gives the command line or Esc gives none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/cell_grid.hpp"
#include "preview/font_roster.hpp"
#include "render/colour/when.hpp"

namespace preview {

struct Start {
  std::vector<std::string> dirs;  // -d, in order
  std::string text;               // UTF-8
};

inline constexpr int kMinColumns = 80;
inline constexpr int kMinRows = 25;

// Runs the preview; the command line to print, or nullopt when it was left without one.
std::optional<std::string> run_session(core::GridTerminal& terminal, const Start& start,
                                       std::vector<FontChoice> fonts,
                                       const render::colour::Surroundings& surroundings);

}  // namespace preview
