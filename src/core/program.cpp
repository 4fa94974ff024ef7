// The program object and the step loop.
#include "core/program.hpp"

#include <cmath>

#include "core/failure.hpp"

namespace core {

long round_half_even(double value) {
  return std::lrint(value);
}

Program::Program(Terminal& term) : terminal(term), keyboard(term, screen), runner(term, screen) {
  // Before the failure handler is armed a failure stops the program; afterwards
  // the failed operation is given up and the program carries on.
  const auto failure_handler = [this](int code) {
    if (!state.failure_armed)
      throw Failure(code, code == kOutOfMemory ? "Out of memory" : "Illegal function call");
  };
  screen.on_failure = failure_handler;
  runner.on_failure = failure_handler;
}

int run_steps(Program& program, Step first) {
  for (Step s = first; s; s = s(program)) {
  }
  return program.exit_status;
}

}  // namespace core
