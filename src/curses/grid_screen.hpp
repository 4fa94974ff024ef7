// The controlling terminal at its own size through ncursesw, for a face that
// fills it whole (the font preview): Unicode cells in palette colours, keys
// decoded as everywhere else, and the terminal restored on every way out.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "core/cell_grid.hpp"

namespace curses {

// Runs `body` on the controlling terminal (/dev/tty, so that standard output
// stays free for what the face prints after it). Ctrl+C ends with status 130
// and a lost terminal with 129; any other failure, the terminal restored, is
// reported on stderr in one line with status 1.
int run_on_grid(const std::function<int(core::GridTerminal&)>& body);

// Why the terminal cannot show a full screen, told before it is taken ("" when
// it can): no TERM, or dumb. Other types without cursor addressing are
// refused by run_on_grid.
std::string full_screen_refusal();

}  // namespace curses
