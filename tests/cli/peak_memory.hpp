// Running the built bannerly to read its peak resident size (VmHWM in
// /proc) while it waits for more input: after it has read what it must, it
// sleeps with its output taken, and the peak then covers all its reading.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/run_bannerly.hpp"

namespace cli_test {

// Reading fonts and lines, whatever their size: 8 MiB of the program's own,
// and the 4 MiB that the shared libraries' pages (libstdc++, libc, ncurses)
// count in the resident size of a dynamically linked bannerly.
inline constexpr long kPeakLimitKb = 12 * 1024;
// For writing any output form, whatever the amount of text.
inline constexpr long kFormPeakLimitKb = 16 * 1024;
inline constexpr long long kMiB = 1 << 20;
inline constexpr int kTimeLimitSeconds = 120;
// A run that reads without bound fails alone at this much address space
// instead of taking the machine's memory.
inline constexpr rlim_t kAddressSpaceLimit = rlim_t{2} << 30;

inline std::optional<std::string> proc_field(pid_t pid, const std::string& file, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  return std::nullopt;
}

// The one-letter state of the process (R running, S sleeping, ...).
inline char state_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

inline long long number_in(const std::optional<std::string>& text) {
  return text ? std::stoll(*text) : -1;
}

inline bool pipe_empty(int fd) {
  int waiting = 0;
  return ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting == 0;
}

// bannerly with its arguments, made before a fork: the child only calls the
// system, since it cannot allocate once its address space is limited.
class Command {
 public:
  explicit Command(const std::vector<std::string>& args) : program_(bannerly_path()), args_(args) {
    argv_.push_back(program_.data());
    for (std::string& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
  }
  // In the child, its standard files set: never returns.
  [[noreturn]] void exec() const {
    const rlimit space{kAddressSpaceLimit, kAddressSpaceLimit};
    ::setrlimit(RLIMIT_AS, &space);
    for (int fd = 3; fd < 256; ++fd) ::close(fd);
    ::execv(program_.c_str(), argv_.data());
    ::_exit(127);
  }

 private:
  std::string program_;
  std::vector<std::string> args_;
  std::vector<char*> argv_;
};

// Runs bannerly, writes `input` to it and, once it sleeps with `must_read`
// bytes read (its input and files) and its output taken, reads its peak
// resident size; then ends its input. nullopt when it never came to wait
// (killed at the time limit) or /proc did not say.
inline std::optional<long> peak_while_waiting(const std::vector<std::string>& args, const std::string& input,
                                              long long must_read) {
  int in[2], out[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0) return std::nullopt;
  const Command command(args);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    command.exec();
  }
  ::close(in[0]);
  ::close(out[1]);
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);
  ::fcntl(out[0], F_SETFL, O_NONBLOCK);
  std::size_t written = 0;
  std::optional<long> peak;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeLimitSeconds);
  std::vector<char> drain(1 << 16);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd fds[2] = {{out[0], POLLIN, 0},
                     {in[1], static_cast<short>(written < input.size() ? POLLOUT : 0), 0}};
    ::poll(fds, 2, 10);
    while (::read(out[0], drain.data(), drain.size()) > 0) {
    }
    if (written < input.size()) {
      const ssize_t n = ::write(in[1], input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      continue;
    }
    // Asleep with everything read and nothing of its output left unread: it
    // waits for the next line.
    const long long read_so_far = number_in(proc_field(pid, "io", "rchar:"));
    if (state_of(pid) == 'S' && read_so_far >= must_read && pipe_empty(out[0])) {
      const long long kb = number_in(proc_field(pid, "status", "VmHWM:"));
      if (kb >= 0) peak = static_cast<long>(kb);
      break;
    }
  }
  if (!peak) ::kill(pid, SIGKILL);
  ::close(in[1]);
  while (::read(out[0], drain.data(), drain.size()) != 0) {
    pollfd wait_out{out[0], POLLIN, 0};
    ::poll(&wait_out, 1, 100);
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return peak;
}

// Runs bannerly to its end, its output thrown away, and reads its peak
// resident size as it ends, for a run that never waits (one that refuses its
// font, or reads a file to its end): it is traced, so that it stops at its
// exit with /proc still there. nullopt when it did not end by itself within
// the time limit.
// `status_out`, when given, takes the exit status of a run that ended by itself.
inline std::optional<long> peak_at_end(const std::vector<std::string>& args,
                                       const std::string& input = "/dev/null", int* status_out = nullptr) {
  const Command command(args);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd) ::dup2(null, fd);
    const int in = ::open(input.c_str(), O_RDONLY);
    ::dup2(in, 0);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::alarm(kTimeLimitSeconds);
    command.exec();  // stops at the exec, for the tracer to set its options
  }
  std::optional<long> peak;
  int status = 0;
  if (::waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    ::ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    while (::waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
      int pass_on = 0;  // a signal stop passes its signal on
      if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
        unsigned long how = 0;
        ::ptrace(PTRACE_GETEVENTMSG, pid, nullptr, &how);
        // Its own exit, not one by the alarm.
        const long long kb = number_in(proc_field(pid, "status", "VmHWM:"));
        if (WIFEXITED(static_cast<int>(how)) && kb >= 0) peak = static_cast<long>(kb);
        if (status_out && WIFEXITED(static_cast<int>(how))) *status_out = WEXITSTATUS(static_cast<int>(how));
      } else {
        pass_on = WSTOPSIG(status);
      }
      ::ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(pass_on)));
    }
  }
  return peak;
}

// `head` followed by zero bytes to `size` (a sparse file: no disk space).
inline void write_sparse(const std::filesystem::path& path, const std::string& head, long long size) {
  std::ofstream(path, std::ios::binary) << head;
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

}  // namespace cli_test
