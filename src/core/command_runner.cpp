// The command runner: which line goes where. DEL, REN and TYPE are done here;
// the companion programs are looked for only in the program's own folders, so
// a folder of banners can never plant one; the rest goes to the interpreter.
#include "core/command_runner.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "core/ascii.hpp"
#include "core/child_process.hpp"
#include "core/environment.hpp"
#include "core/failure.hpp"
#include "core/file_commands.hpp"
#include "core/shell_session.hpp"
#include "core/terminal.hpp"
#include "core/text_screen.hpp"

#ifndef BANNERLY_LIBEXEC_REL
#define BANNERLY_LIBEXEC_REL "../libexec/bannerly"
#endif

namespace core {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 5> kCompanions{"VIDSET", "ROSTER", "GLANCER", "PROOFER", "ORNATE"};
// The lister is short and silent, so it runs without taking the screen away.
constexpr std::string_view kSilentCompanion = "ROSTER";
constexpr std::string_view kBadCommand = "Bad command or file name";
constexpr std::string_view kDefaultShell = "/bin/sh";

std::vector<std::string> split(std::string_view line, std::string_view separators) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while ((pos = line.find_first_not_of(separators, pos)) != std::string_view::npos) {
    const std::size_t end = std::min(line.find_first_of(separators, pos), line.size());
    words.emplace_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

// The companion a command word names ("vidset.com", "ROSTER" ...), in upper case.
std::optional<std::string> companion_of(const std::string& word) {
  std::string name = ascii_upper(word);
  if (name.size() > 4 && name.ends_with(".COM")) name.resize(name.size() - 4);
  if (std::find(kCompanions.begin(), kCompanions.end(), name) == kCompanions.end()) return std::nullopt;
  return name;
}

bool is_executable_file(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// The interpreter or shell to run: a name with a slash must be an absolute
// path; a bare name is looked up in PATH's absolute folders only, never in
// the current directory.
std::optional<std::string> find_program(const std::string& name) {
  if (name.find('/') != std::string::npos) {
    if (name[0] == '/') return name;
    return std::nullopt;
  }
  for (const std::string& dir : split(env_or_empty("PATH"), ":")) {
    if (dir[0] != '/') continue;
    const fs::path candidate = fs::path(dir) / name;
    if (is_executable_file(candidate)) return candidate.string();
  }
  return std::nullopt;
}

// The command interpreter: COMSPEC, else the user's shell, else /bin/sh. The
// empty command runs this same interpreter interactively.
std::optional<std::string> find_interpreter() {
  std::string name = env_or_empty("COMSPEC");
  if (name.empty()) name = env_or_empty("SHELL");
  if (name.empty()) name = kDefaultShell;
  return find_program(name);
}

// The folder of the running program, then the installed companions' folder beside it.
std::vector<fs::path> default_companion_dirs() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const fs::path dir = exe.parent_path();
  return {dir, (dir / BANNERLY_LIBEXEC_REL).lexically_normal()};
}

// The terminal is the child's while it runs; taken back on every way out.
// A child that goes on on the program's screen finds it on the display.
class TerminalLoan {
 public:
  TerminalLoan(Terminal& terminal, bool lend, const TextScreen* shown) : terminal_(terminal), lend_(lend) {
    if (lend_ && shown) terminal_.suspend_showing(*shown);
    if (lend_ && !shown) terminal_.suspend();
  }
  ~TerminalLoan() {
    if (lend_) terminal_.resume();
  }
  TerminalLoan(const TerminalLoan&) = delete;
  TerminalLoan& operator=(const TerminalLoan&) = delete;

 private:
  Terminal& terminal_;
  bool lend_;
};

}  // namespace

struct CommandRunner::ChildRun {
  const ChildProgram& child;
  bool lend_terminal;
  bool on_program_screen = false;  // the child goes on on what the program drew (the shell)
};

CommandRunner::CommandRunner(Terminal& terminal, TextScreen& screen)
    : terminal_(terminal), screen_(screen), companion_dirs_(default_companion_dirs()) {}

CommandRunner::~CommandRunner() {
  if (ahead_ && ahead_->child.pid > 0) wait_child(ahead_->child.pid);
}

void CommandRunner::fail(int code) {
  if (on_failure) on_failure(code);
}

void CommandRunner::run_command(std::string_view line) {
  history_.emplace_back(line);
  if (line.size() > kMaxCommandLine) return fail(kIllegalFunctionCall);
  if (ahead_ && ahead_->line == line) return finish_ahead();
  if (line.empty()) return run_shell();
  const std::vector<std::string> words = split(line, " \t");
  if (run_file_command(words, screen_, terminal_)) return after_command();
  if (!words.empty()) {
    if (const auto companion = companion_of(words[0])) return run_companion(*companion, words);
  }
  run_interpreter(line);
}

int CommandRunner::start(const ChildRun& run) {
  // What the program drew last ("INITIALIZING", the demonstration's loading
  // line) is on the display while the child starts.
  terminal_.present(screen_);
  if (launcher) return launcher(run.child.argv) ? 0 : kIllegalFunctionCall;
  ChildOutcome outcome;
  {
    const TerminalLoan loan(terminal_, run.lend_terminal, run.on_program_screen ? &screen_ : nullptr);
    outcome = run_child(run.child);
  }
  switch (outcome) {
    case ChildOutcome::ran:
      return 0;
    case ChildOutcome::out_of_memory:
      return kOutOfMemory;
    case ChildOutcome::cannot_start:
      break;
  }
  return kIllegalFunctionCall;
}

std::optional<fs::path> CommandRunner::find_companion(const std::string& name) const {
  for (const fs::path& dir : companion_dirs_) {
    if (!dir.is_absolute()) continue;  // a relative folder would be the current directory's
    fs::path candidate = dir / name;
    if (is_executable_file(candidate)) return candidate;
  }
  return std::nullopt;
}

void CommandRunner::run_companion(const std::string& name, const std::vector<std::string>& words) {
  const std::string file_name = ascii_lower(name);
  const auto path = find_companion(file_name);
  if (!path && !launcher) {
    screen_.print_line(kBadCommand);
    return after_command();
  }
  if (const InProcess* run = launcher ? nullptr : in_process(name, words.size())) {
    terminal_.present(screen_);
    {
      const TerminalLoan loan(terminal_, name != kSilentCompanion, nullptr);
      (*run)(words);
    }
    return after_command();
  }
  ChildProgram child;
  child.argv = words;
  child.argv[0] = path ? path->string() : file_name;
  child.detached_from_terminal = name == kSilentCompanion;
  if (const int code = start({child, !child.detached_from_terminal})) return fail(code);
  after_command();
}

void CommandRunner::run_interpreter(std::string_view line) {
  const auto path = find_interpreter();
  if (!path) return fail(kIllegalFunctionCall);
  ChildProgram child;
  child.argv = {*path, "-c", std::string(line)};
  if (const int code = start({child, true})) return fail(code);
  after_command();
}

void CommandRunner::run_shell() {
  const auto path = find_interpreter();
  if (!path) return fail(kIllegalFunctionCall);
  const ShellSession session(*path);
  if (const int code = start({session.child(), true, true})) return fail(code);
  after_command();
}

void CommandRunner::start_ahead(std::string_view line) {
  if (launcher || ahead_ || line.size() > kMaxCommandLine) return;
  const std::vector<std::string> words = split(line, " \t");
  if (words.empty()) return;
  const auto companion = companion_of(words[0]);
  if (!companion || *companion != kSilentCompanion || in_process(*companion, words.size())) return;
  const auto path = find_companion(ascii_lower(*companion));
  if (!path) return;
  ChildProgram child;
  child.argv = words;
  child.argv[0] = path->string();
  child.detached_from_terminal = true;
  // Running behind the program's back, it must not take the Ctrl+C meant for another child.
  child.own_process_group = true;
  ahead_ = AheadRun{std::string(line), start_child(child)};
}

void CommandRunner::run_in_process(std::string name, std::size_t words, InProcess run) {
  in_process_.push_back({std::move(name), words, std::move(run)});
}

const CommandRunner::InProcess* CommandRunner::in_process(const std::string& name, std::size_t words) const {
  for (const InProcessCompanion& companion : in_process_)
    if (companion.name == name && companion.words == words) return &companion.run;
  return nullptr;
}

// The line started ahead, waited for where it would have run, with what the
// program drew last on the display meanwhile.
void CommandRunner::finish_ahead() {
  const StartedChild child = ahead_->child;
  ahead_.reset();
  terminal_.present(screen_);
  if (child.pid < 0)
    return fail(child.outcome == ChildOutcome::out_of_memory ? kOutOfMemory : kIllegalFunctionCall);
  wait_child(child.pid);
  after_command();
}

// The cursor goes on where the command left it; below the text window the
// line is ended once, which brings it back into the window.
void CommandRunner::after_command() {
  if (screen_.raw_cursor_row() > screen_.window_bottom()) screen_.end_line();
}

}  // namespace core
