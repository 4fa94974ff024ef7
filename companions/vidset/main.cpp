// vidset: puts the terminal back in a plain state (attributes, colours,
// cursor, scroll region, line discipline) and asks a terminal smaller than
// 80x25 to grow to it. Plain escape sequences; no curses here.
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "core/invocation.hpp"
#include "core/posix_io.hpp"
#include "plain_state.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: vidset\n"
    "Puts the terminal back in its plain state for BANNERLY: attributes and\n"
    "colours reset, cursor shown, whole-screen scrolling, typed lines echoed.\n"
    "A terminal smaller than 80x25 is asked to grow to that size (where the\n"
    "terminal allows it); a larger one keeps its size.\n";

// Typed lines edited and echoed, signals from Ctrl+C, output line ends as usual.
void cooked_mode(int fd) {
  termios modes{};
  if (tcgetattr(fd, &modes) != 0) return;
  modes.c_iflag |= ICRNL;
  modes.c_oflag |= OPOST | ONLCR;
  modes.c_lflag |= ICANON | ECHO | ECHOE | ECHOK | ISIG | IEXTEN;
  tcsetattr(fd, TCSADRAIN, &modes);
}

vidset::Size current_size(int fd) {
  winsize ws{};
  if (ioctl(fd, TIOCGWINSZ, &ws) != 0) return {};
  return {ws.ws_row, ws.ws_col};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string_view arg = argv[1];
    if (arg == "--version" || arg == "-V") {
      std::fputs(core::version_line(core::invoked_name(argv[0], "vidset"), BANNERLY_VERSION).c_str(), stdout);
      return 0;
    }
    const bool help = arg == "--help" || arg == "-h";
    std::fwrite(kUsage.data(), 1, kUsage.size(), help ? stdout : stderr);
    return help ? 0 : 2;
  }
  // Only a terminal on our output is put right; output sent elsewhere gets nothing.
  if (!isatty(STDOUT_FILENO)) return 0;
  cooked_mode(STDOUT_FILENO);
  core::write_all(STDOUT_FILENO, vidset::plain_state_sequence(current_size(STDOUT_FILENO)));
  return 0;
}
