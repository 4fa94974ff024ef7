// vidset: puts the terminal back in a plain state (attributes, colours,
// cursor, scroll region, line discipline) and asks a terminal smaller than
// 80x25 to grow to it. Plain escape sequences; no curses here.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "core/invocation.hpp"
#include "terminal_reset.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: vidset\n"
    "Puts the terminal back in its plain state for BANNERLY: attributes and\n"
    "colours reset, cursor shown, whole-screen scrolling, typed lines echoed.\n"
    "A terminal smaller than 80x25 is asked to grow to that size (where the\n"
    "terminal allows it); a larger one keeps its size.\n";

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
  vidset::reset_terminal(STDOUT_FILENO);
  return 0;
}
