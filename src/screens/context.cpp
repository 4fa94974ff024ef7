// The program object: its parts wired to the one failure handling.
#include "screens/context.hpp"

#include "core/failure.hpp"

namespace screens {

Program::Program(core::Terminal& term) : terminal(term), keyboard(term, screen), runner(term, screen) {
  // Before the failure handler is armed a failure stops the program; afterwards
  // the failed operation is given up and the program carries on.
  const auto failure_handler = [this](int code) {
    if (!state.failure_armed)
      throw core::Failure(code, code == core::kOutOfMemory ? "Out of memory" : "Illegal function call");
  };
  screen.on_failure = failure_handler;
  runner.on_failure = failure_handler;
}

}  // namespace screens
