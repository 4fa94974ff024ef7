// Runs the program, or one of its steps, on the scripted terminal: queued
// keys, a virtual clock, child programs recorded instead of started.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/scripted_terminal.hpp"
#include "program/program.hpp"

namespace testing_support {

struct ScriptedProgram {
  ScriptedProgram();

  core::ScriptedTerminal terminal;
  program::Program program{terminal};
  // argv of every child program that would have been started.
  std::vector<std::vector<std::string>> launched;

  // Runs steps from `first` until the program ends (its exit status) or waits
  // for a key when none is queued (nullopt; `stopped_in` names nothing, the
  // screen shows where it waits).
  std::optional<int> run(program::Step first);

  program::ProgramState& state() { return program.state; }
  const core::TextScreen& screen() const { return program.screen; }
};

}  // namespace testing_support
