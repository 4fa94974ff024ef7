// The preview from its words to its end: -d folders and the text read, the
// terminal checked and taken, the fonts listed, and the command line printed
// once the terminal is back as it was.
#include "preview/preview.hpp"

#include <unistd.h>

#include <cstdio>
#include <optional>

#include "core/posix_io.hpp"
#include "core/printable.hpp"
#include "preview/font_roster.hpp"
#include "preview/session.hpp"
#include "render/colour/when.hpp"

namespace preview {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr const char* kDefaultText = "Hello";

int say(const std::string& message, int status) {
  std::fprintf(stderr, "bannerly: %s\n", core::printable(message).c_str());
  if (status == kBadUsage) std::fputs("Try 'bannerly --help' for more information.\n", stderr);
  return status;
}

// -d DIR, -dDIR, --dir DIR, --dir=DIR, and -- before a text that starts with '-'.
std::optional<Start> read_words(const std::vector<std::string>& args, std::string& error) {
  Start start;
  std::string text;
  bool options = true;
  bool any_word = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (options && a == "--") {
      options = false;
    } else if (options && (a == "-d" || a == "--dir")) {
      if (i + 1 == args.size()) {
        error = "option '" + a + "' needs a folder";
        return std::nullopt;
      }
      start.dirs.push_back(args[++i]);
    } else if (options && a.starts_with("--dir=")) {
      start.dirs.push_back(a.substr(6));
    } else if (options && a.starts_with("-d") && a.size() > 2) {
      start.dirs.push_back(a.substr(2));
    } else if (options && a.starts_with('-') && a != "-") {
      error = "--preview takes only -d DIR and the text, not '" + a + "'";
      return std::nullopt;
    } else {
      text += (any_word ? " " : "") + a;
      any_word = true;
    }
  }
  start.text = any_word ? text : kDefaultText;
  return start;
}

}  // namespace

int run(const std::vector<std::string>& args, const TerminalAccess& access) {
  std::string error;
  const std::optional<Start> start = read_words(args, error);
  if (!start) return say(error, kBadUsage);
  for (const std::string& dir : start->dirs)
    if (std::error_code ec; !std::filesystem::is_directory(dir, ec))
      return say("no folder '" + dir + "' for --dir", kBadUsage);
  // Keys come from the terminal itself, so that $(bannerly --preview) works; a
  // script that pipes its input in has no one to press them.
  if (!::isatty(STDIN_FILENO))
    return say("--preview: standard input is not a terminal; the preview needs someone at one to choose",
               kBadUsage);
  if (const std::string refused = access.refusal(); !refused.empty()) return say(refused, kFailed);
  std::vector<FontChoice> fonts = font_roster(start->dirs);
  if (fonts.empty()) return say("no fonts to preview", kFailed);
  // The command line is meant for this terminal: colours as they would be shown there.
  render::colour::Surroundings surroundings = render::colour::surroundings(STDERR_FILENO);
  surroundings.output_is_terminal = true;
  std::optional<std::string> line;
  const int status = access.run([&](core::GridTerminal& terminal) {
    line = run_session(terminal, *start, std::move(fonts), surroundings);
    return 0;
  });
  if (status != 0 || !line) return status;
  return core::write_all(STDOUT_FILENO, *line + "\n") ? 0 : kFailed;
}

}  // namespace preview
