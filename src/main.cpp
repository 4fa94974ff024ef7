// BANNERLY: picks the face. With arguments, or with lines piped in, the
// command-line face makes banners; on a terminal the full-screen program runs.
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.hpp"
#include "cli/option_table.hpp"
#include "core/printable.hpp"
#include "curses/grid_screen.hpp"
#include "curses/terminal.hpp"
#include "fonts/font_folders.hpp"
#include "preview/preview.hpp"
#include "program/flow.hpp"
#include "roster/catalog_run.hpp"
#include "vidset/terminal_reset.hpp"

namespace {

// Takes the program's closing hint on every way out of the run, Ctrl+C included.
struct KeepHint {
  const program::Program& program;
  std::string& hint;
  ~KeepHint() { hint = program.closing_hint; }
};

// The words around --preview (or a beginning of it that names no other
// option) when it is one of the options; nullopt when it is not.
std::optional<std::vector<std::string>> preview_words(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--") return std::nullopt;
    if (!word.starts_with("--") || word.find('=') != std::string_view::npos) continue;
    const cli::LongMatch match = cli::find_long(word.substr(2));
    if (match.row == nullptr || match.row->long_name != "preview") continue;
    std::vector<std::string> words(argv + 1, argv + argc);
    words.erase(words.begin() + (i - 1));
    return words;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // Under figlet's name (a link a user makes), the command line is figlet's, on a terminal too.
  const std::string_view name = argc > 0 ? std::string_view(argv[0]) : std::string_view();
  const bool as_figlet = name.substr(name.rfind('/') + 1) == "figlet";
  if (!as_figlet)
    if (const auto words = preview_words(argc, argv))
      return preview::run(*words, {curses::full_screen_refusal, curses::run_on_grid});
  if (argc > 1 || as_figlet || !::isatty(STDIN_FILENO)) return cli::run({argv + 1, argv + argc}, as_figlet);
  if (!::isatty(STDOUT_FILENO)) return cli::refuse_without_terminal();
  std::string hint;
  const int status = curses::run_on_terminal([&hint](core::Terminal& terminal) {
    program::Program p(terminal);
    p.bundled_fonts = fonts::installed_font_folder();
    // The two companions on the way to the title, without the start of a process each.
    p.runner.run_in_process("ROSTER", 3, [](const std::vector<std::string>& words) {
      roster::write_catalog(words[1], words[2]);
    });
    p.runner.run_in_process("VIDSET", 1,
                            [](const std::vector<std::string>&) { vidset::reset_terminal(STDOUT_FILENO); });
    const KeepHint keep{p, hint};
    return program::run_steps(p, program::Step{program::Handover::start_up});
  });
  // The terminal is restored by now, so the hint stays on the shell's screen.
  if (!hint.empty()) std::fputs(core::printable_lines(hint).c_str(), stderr);
  return status;
}
