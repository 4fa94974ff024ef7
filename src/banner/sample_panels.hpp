// The three displays of the font in use: the name line, the sample panel with
// the note box, and the sample box of code 155.
#pragma once

#include "core/program.hpp"

namespace banner {

void name_line(core::Program& p);
void font_sample_panel(core::Program& p);
// Sets sample_width; > 0 means the frame was drawn.
void sample_box(core::Program& p);

}  // namespace banner
