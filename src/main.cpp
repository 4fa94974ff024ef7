// BANNERLY: builds the program on the real terminal and runs the step loop.
#include "core/curses_terminal.hpp"
#include "core/program.hpp"
#include "core/spine.hpp"

int main() {
  return core::run_on_terminal(core::Step{core::start_up});
}
