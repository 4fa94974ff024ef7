// Starting one child program with posix_spawn: the C library's vfork-style
// start shares the program's memory until the exec instead of copying its
// page tables, and reports a failed exec as its result.
#include "core/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

#include "core/scoped_signal.hpp"

extern char** environ;

namespace core {

namespace {

// Signals the child starts with at their defaults, whatever this program did with them.
constexpr std::array kDefaultSignals{SIGINT,  SIGQUIT, SIGPIPE, SIGTSTP, SIGTTIN,
                                     SIGTTOU, SIGHUP,  SIGTERM, SIGCHLD};

// The environment of the child: this program's, with `env` set on top.
std::vector<std::string> child_environment(const ChildProgram& child) {
  std::vector<std::string> out;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    const std::string_view name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& [key, value] : child.env) replaced = replaced || key == name;
    if (!replaced) out.emplace_back(entry);
  }
  for (const auto& [key, value] : child.env) out.emplace_back(key).append("=").append(value);
  return out;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  out.reserve(texts.size() + 1);
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// The attributes and file actions of one start, released on every way out.
class SpawnSetup {
 public:
  SpawnSetup()
      : ok_(posix_spawnattr_init(&attributes_) == 0 && posix_spawn_file_actions_init(&actions_) == 0) {}
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // Default signals and an empty mask; standard input, output and error on
  // /dev/null when detached; a process group of its own when asked.
  bool prepare(bool detached, bool own_group) {
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (const int sig : kDefaultSignals) sigaddset(&defaults, sig);
    sigemptyset(&none);
    ok_ = ok_ && posix_spawnattr_setsigdefault(&attributes_, &defaults) == 0 &&
          posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
          posix_spawnattr_setflags(&attributes_,
                                   static_cast<short>(POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK |
                                                      (own_group ? POSIX_SPAWN_SETPGROUP : 0))) == 0;
    if (ok_ && detached)
      ok_ = posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDWR, 0) == 0 &&
            posix_spawn_file_actions_adddup2(&actions_, 0, 1) == 0 &&
            posix_spawn_file_actions_adddup2(&actions_, 0, 2) == 0;
    return ok_;
  }
  const posix_spawnattr_t* attributes() const { return &attributes_; }
  const posix_spawn_file_actions_t* actions() const { return &actions_; }

 private:
  posix_spawnattr_t attributes_{};
  posix_spawn_file_actions_t actions_{};
  bool ok_;
};

}  // namespace

StartedChild start_child(const ChildProgram& child) {
  if (child.argv.empty()) return {};
  std::vector<std::string> argv_texts = child.argv;
  std::vector<std::string> env_texts = child_environment(child);
  const std::vector<char*> argv = pointers(argv_texts);
  const std::vector<char*> envp = pointers(env_texts);

  SpawnSetup setup;
  if (!setup.prepare(child.detached_from_terminal, child.own_process_group)) return {};
  pid_t pid = 0;
  const int failed =
      posix_spawn(&pid, argv[0], setup.actions(), setup.attributes(), argv.data(), envp.data());
  if (failed != 0) return {-1, failed == ENOMEM ? ChildOutcome::out_of_memory : ChildOutcome::cannot_start};
  return {pid, ChildOutcome::ran};
}

void wait_child(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

ChildOutcome run_child(const ChildProgram& child) {
  // Ctrl+C and Ctrl+\ reach the whole foreground group: while the child runs
  // they are the child's business, so the waiting program ignores them.
  const ScopedSignalAction ignore({SIGINT, SIGQUIT}, SIG_IGN);
  const StartedChild started = start_child(child);
  if (started.pid < 0) return started.outcome;
  wait_child(started.pid);
  return ChildOutcome::ran;
}

}  // namespace core
