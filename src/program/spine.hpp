// The spine of a run: start-up, the run sequence, shut-down and the closing of files.
#pragma once

#include "program/program.hpp"

namespace program {

Step start_up(Program& p);
Step run_sequence(Program& p);
Step shut_down(Program& p);
// Closes every open file (the catalog file); what the program wrote is flushed already.
void reset_files(Program& p);
// Opens FONTS.DIR for reading from its start; before the failure handler is
// armed a missing file stops the program (core::Failure).
void open_catalog_file(Program& p);

}  // namespace program
