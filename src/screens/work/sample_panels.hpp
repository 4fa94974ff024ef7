// The three displays of the font in use: the name line, the sample panel with
// the note box, and the sample box of code 155.
#pragma once

#include "screens/context.hpp"

namespace screens {

void name_line(Program& p);
void font_sample_panel(Program& p);
// Sets sample_width; > 0 means the frame was drawn.
void sample_box(Program& p);

}  // namespace screens
