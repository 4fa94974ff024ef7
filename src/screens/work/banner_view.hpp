// The banner on the working screen: the typed line rendered and shown on rows
// 2-7 between the bars, and shown again at its offset after a move.
#pragma once

#include "screens/context.hpp"

namespace screens {

// Builds the banner rows from line_text in current_slot, shows them on rows
// 2-7 and goes on to command_loop (after a font switch) or full_redraw.
Step render_line(Program& p);
// Draws the banner rows on rows 2-7 from column offset + 1.
void show_banner_at_offset(Program& p);

}  // namespace screens
