// fork and exec of one child program. Everything the child needs is built
// before the fork, so the child itself only makes async-signal-safe calls.
#include "core/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "core/posix_io.hpp"
#include "core/scoped_signal.hpp"
#include "core/unique_fd.hpp"

extern char** environ;

namespace core {

namespace {

// Signals the child starts with at their defaults, whatever this program did with them.
constexpr std::array kDefaultSignals{SIGINT,  SIGQUIT, SIGPIPE, SIGTSTP, SIGTTIN,
                                     SIGTTOU, SIGHUP,  SIGTERM, SIGCHLD};

class Pipe {
 public:
  Pipe() {
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) return;
    read_ = UniqueFd(fds[0]);
    write_ = UniqueFd(fds[1]);
  }
  bool ok() const { return read_.is_open(); }
  int read_end() const { return read_.get(); }
  int write_end() const { return write_.get(); }
  void close_write() { write_ = UniqueFd(); }

 private:
  UniqueFd read_;
  UniqueFd write_;
};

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

// In the child, between fork and exec; reports an exec failure through the pipe.
[[noreturn]] void become_child(const char* path, char* const* argv, char* const* envp, bool detached,
                               int report_fd) {
  struct sigaction defaults{};
  defaults.sa_handler = SIG_DFL;
  sigemptyset(&defaults.sa_mask);
  for (const int sig : kDefaultSignals) sigaction(sig, &defaults, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  int error = 0;
  if (detached) {
    const int null_fd = ::open("/dev/null", O_RDWR);
    if (null_fd < 0) error = errno;
    for (int fd = 0; fd <= 2 && error == 0; ++fd)
      if (::dup2(null_fd, fd) < 0) error = errno;
    if (null_fd > 2) ::close(null_fd);
  }
  if (error == 0) {
    ::execve(path, argv, envp);
    error = errno;
  }
  write_all(report_fd, std::string_view(reinterpret_cast<const char*>(&error), sizeof error));
  ::_exit(127);
}

}  // namespace

ChildOutcome run_child(const ChildProgram& child) {
  if (child.argv.empty()) return ChildOutcome::cannot_start;
  std::vector<std::string> argv_texts = child.argv;
  std::vector<std::string> env_texts = child_environment(child);
  const std::vector<char*> argv = pointers(argv_texts);
  const std::vector<char*> envp = pointers(env_texts);

  Pipe report;
  if (!report.ok()) return errno == ENOMEM ? ChildOutcome::out_of_memory : ChildOutcome::cannot_start;
  // Ctrl+C and Ctrl+\ reach the whole foreground group: while the child runs
  // they are the child's business, so the waiting program ignores them.
  const ScopedSignalAction ignore({SIGINT, SIGQUIT}, SIG_IGN);
  const pid_t pid = ::fork();
  if (pid < 0) return errno == ENOMEM ? ChildOutcome::out_of_memory : ChildOutcome::cannot_start;
  if (pid == 0)
    become_child(argv[0], argv.data(), envp.data(), child.detached_from_terminal, report.write_end());

  report.close_write();
  int exec_error = 0;
  const ssize_t got = read_some(report.read_end(), &exec_error, sizeof exec_error);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (got == static_cast<ssize_t>(sizeof exec_error))
    return exec_error == ENOMEM ? ChildOutcome::out_of_memory : ChildOutcome::cannot_start;
  return ChildOutcome::ran;
}

}  // namespace core
