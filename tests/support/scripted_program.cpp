// Scripted runs of the program for screen tests.
#include "support/scripted_program.hpp"

#include "program/flow.hpp"
#include "support/temp_dir.hpp"

namespace testing_support {

ScriptedProgram::ScriptedProgram() {
  program.runner.set_companion_dirs({build_dir()});
  // The launcher keeps a pointer to this object, so calls are recorded in this object's own list.
  program.runner.launcher = [this](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  };
}

std::optional<int> ScriptedProgram::run(program::Step first) {
  try {
    return program::run_steps(program, first);
  } catch (const core::ScriptEnded&) {
    // The exception has left run_steps by now, but program and its screen are members and stay
    // readable.
    return std::nullopt;
  }
}

}  // namespace testing_support
