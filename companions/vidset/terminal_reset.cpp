// One run of vidset on a terminal, shared by the vidset program and the
// program's own in-process run of it.
#include "terminal_reset.hpp"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "core/posix_io.hpp"
#include "plain_state.hpp"

namespace vidset {

namespace {

// Typed lines edited and echoed, signals from Ctrl+C, output line ends as usual.
void cooked_mode(int fd) {
  termios modes{};
  if (tcgetattr(fd, &modes) != 0) return;
  modes.c_iflag |= ICRNL;
  modes.c_oflag |= OPOST | ONLCR;
  modes.c_lflag |= ICANON | ECHO | ECHOE | ECHOK | ISIG | IEXTEN;
  tcsetattr(fd, TCSADRAIN, &modes);
}

Size current_size(int fd) {
  winsize ws{};
  if (ioctl(fd, TIOCGWINSZ, &ws) != 0) return {};
  return {ws.ws_row, ws.ws_col};
}

}  // namespace

void reset_terminal(int fd) {
  if (!isatty(fd)) return;
  cooked_mode(fd);
  core::write_all(fd, plain_state_sequence(current_size(fd)));
}

}  // namespace vidset
