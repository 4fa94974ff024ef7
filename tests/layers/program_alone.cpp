// The program layer linked alone, every object of it: the program on the
// scripted terminal, without the real one, resolving its handovers.
#include "core/scripted_terminal.hpp"
#include "program/flow.hpp"

int main() {
  core::ScriptedTerminal terminal;
  program::Program program(terminal);
  const bool ok = program::routine_of(program::Step{program::Handover::shut_down}) != nullptr &&
                  program::run_steps(program, program::Step{program::Handover::shut_down}) == 0;
  return ok ? 0 : 1;
}
