// The program's flow: the road from start-up through the run sequence to the
// end, by name, and the loop that runs one step after another.
#include "program/flow.hpp"

#include "program/spine.hpp"

namespace program {

Step (*routine_of(Step step))(Program&) {
  if (step.fn) return step.fn;
  switch (step.handover) {
    case Handover::start_up:
      return start_up;
    case Handover::run_sequence:
      return run_sequence;
    case Handover::shut_down:
      return shut_down;
    case Handover::none:
      break;
  }
  return nullptr;
}

int run_steps(Program& program, Step first) {
  for (Step s = first; s; s = routine_of(s)(program)) {
  }
  return program.exit_status;
}

}  // namespace program
