// The step loop, and the one table that turns a handover by name into the
// routine that carries it out.
#pragma once

#include "program/program.hpp"

namespace program {

// The routine a step runs: its own, or the one its handover names.
Step (*routine_of(Step step))(Program&);
// Runs steps from `first` until one returns the empty step; returns the exit status.
int run_steps(Program& program, Step first);

}  // namespace program
