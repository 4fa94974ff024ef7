// BANNERLY: builds the program on the real terminal and runs the step loop.
#include "core/curses_terminal.hpp"
#include "program/flow.hpp"

int main() {
  return core::run_on_terminal([](core::Terminal& terminal) {
    program::Program p(terminal);
    return program::run_steps(p, program::Step{program::Handover::start_up});
  });
}
