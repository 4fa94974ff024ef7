// Runs the program's command lines: DEL, REN and TYPE itself, the companion
// programs from the program's own installation folder only, anything else
// through the user's command interpreter with -c. The terminal is handed to a
// child while it runs and taken back with a full redraw.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/child_process.hpp"

namespace core {

class Terminal;
class TextScreen;

inline constexpr std::size_t kMaxCommandLine = 124;

class CommandRunner {
 public:
  CommandRunner(Terminal& terminal, TextScreen& screen);
  ~CommandRunner();
  CommandRunner(const CommandRunner&) = delete;
  CommandRunner& operator=(const CommandRunner&) = delete;

  // Runs one command line and waits for it; its outcome is not examined.
  // kIllegalFunctionCall (or kOutOfMemory) goes to on_failure when the
  // interpreter cannot be started or the line is longer than 124 characters.
  void run_command(std::string_view line);

  // Starts the line of the silent companion (the lister, which needs nothing
  // of the terminal) now and returns; the run_command of the same line then
  // waits for it instead of starting it, so that it runs while the program
  // does other work. Any other line, a lister that is not there, or a test's
  // launcher: nothing happens now, and run_command does it all.
  void start_ahead(std::string_view line);

  std::function<void(int)> on_failure;

  // A companion done in-process for a command of exactly `words` words (the
  // name included): `run` does what the program does, in the same conditions
  // (the terminal handed over, except to the silent lister), without the
  // start of a process. The companion must still be installed; other word
  // counts, and a test's launcher, start the program as before.
  using InProcess = std::function<void(const std::vector<std::string>& words)>;
  void run_in_process(std::string name, std::size_t words, InProcess run);

  // Where the companion programs are looked for; by default the folder of the
  // running executable, then ../libexec/bannerly from it.
  void set_companion_dirs(std::vector<std::filesystem::path> dirs) { companion_dirs_ = std::move(dirs); }
  const std::vector<std::filesystem::path>& companion_dirs() const { return companion_dirs_; }

  // Every command line run, in order (for tests and the demonstration checks).
  const std::vector<std::string>& history() const { return history_; }

  // Tests replace the starting of child programs with this; it gets the argv
  // that would be run and returns false if the child could not be started.
  // A companion that no companion folder holds is given by its bare name.
  std::function<bool(const std::vector<std::string>& argv)> launcher;

 private:
  struct ChildRun;
  void fail(int code);
  int start(const ChildRun& run);  // 0 when the child ran, else the failure code
  void run_companion(const std::string& name, const std::vector<std::string>& words);
  void run_interpreter(std::string_view line);
  void run_shell();
  std::optional<std::filesystem::path> find_companion(const std::string& name) const;
  void after_command();
  void finish_ahead();
  const InProcess* in_process(const std::string& name, std::size_t words) const;

  Terminal& terminal_;
  TextScreen& screen_;
  std::vector<std::filesystem::path> companion_dirs_;
  std::vector<std::string> history_;
  struct AheadRun {
    std::string line;
    StartedChild child;
  };
  std::optional<AheadRun> ahead_;
  struct InProcessCompanion {
    std::string name;
    std::size_t words;
    InProcess run;
  };
  std::vector<InProcessCompanion> in_process_;
};

}  // namespace core
