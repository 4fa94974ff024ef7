// Running a program's screen on the controlling terminal: every way out of
// it (its return, Ctrl+C, a lost terminal, a failure) passes the terminal's
// destructor first, and an end that is not the program's own removes the
// file it would otherwise leave behind.
#include "core/leftover_file.hpp"
#include "curses/terminal.hpp"

namespace curses {

int run_with_terminal(const std::function<int(CursesTerminal&)>& body,
                      const std::function<int(const std::exception&)>& on_failure) {
  try {
    CursesTerminal terminal;
    return body(terminal);
  } catch (const TerminalInterrupt& interrupt) {
    core::remove_file_of_abrupt_end();
    return interrupt.exit_status;
  } catch (const std::exception& e) {
    core::remove_file_of_abrupt_end();
    return on_failure(e);
  }
}

}  // namespace curses
