// One run of vidset on a terminal: its line discipline made cooked and the
// plain state sent. The vidset program is this run; the program does it
// in-process while the terminal is handed over, as it would be to vidset.
#pragma once

namespace vidset {

// Puts the terminal on `fd` right; a descriptor that is no terminal gets nothing.
void reset_terminal(int fd);

}  // namespace vidset
