// BANNERLY: picks the face. With arguments, or with lines piped in, the
// command-line face makes banners; on a terminal the full-screen program runs.
#include <unistd.h>

#include "cli/cli.hpp"
#include "core/curses_terminal.hpp"
#include "program/flow.hpp"

int main(int argc, char** argv) {
  if (argc > 1 || !::isatty(STDIN_FILENO)) return cli::run({argv + 1, argv + argc});
  if (!::isatty(STDOUT_FILENO)) return cli::refuse_without_terminal();
  return core::run_on_terminal([](core::Terminal& terminal) {
    program::Program p(terminal);
    return program::run_steps(p, program::Step{program::Handover::start_up});
  });
}
