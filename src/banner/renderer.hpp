// Rendering the typed line into the six banner rows, cut at 79 columns.
#pragma once

#include "core/program.hpp"

namespace banner {

inline constexpr int kWidthLimit = 79;

// Builds BannerRows from line_text in current_slot, shows them on rows 2-7 and
// goes on to command_loop (after a font switch) or full_redraw.
core::Step render_line(core::Program& p);

}  // namespace banner
