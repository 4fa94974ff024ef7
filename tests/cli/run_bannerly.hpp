// Runs the built bannerly as a user's shell would: arguments, bytes on
// standard input (or a terminal there), and its standard output, standard
// error and exit status collected (a signal counts as 128 + its number).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.hpp"

namespace cli_test {

struct Result {
  std::string out, err;
  int status = -1;
};

enum class Input { pipe, terminal };

struct Invocation {
  std::vector<std::string> args = {};
  std::string input = {};
  Input input_kind = Input::pipe;
  bool output_terminal = false;       // standard output a terminal (its LFs arrive as CR LF)
  bool close_output_at_once = false;  // the reader of standard output goes away
  bool ignore_sigpipe = false;        // as some parents leave it
  long file_size_limit = -1;          // bytes, when >= 0
  // Told the standard error so far each time more of it arrives.
  std::function<void(const std::string&)> on_error_output = {};
  // A run still going after this many seconds is killed (status 128 + 9).
  int time_limit_seconds = 0;
  std::string program = {};  // another program than the built bannerly
  // Set in its environment (an empty value unsets the variable).
  std::vector<std::pair<std::string, std::string>> environment = {};
};

inline std::string bannerly_path() {
  return (testing_support::build_dir() / "bannerly").string();
}

inline Result run(const Invocation& r) {
  int in[2], out[2], err[2];
  int terminal = -1, terminal_side = -1;
  if (r.input_kind == Input::terminal) {
    if (::openpty(&terminal, &terminal_side, nullptr, nullptr, nullptr) != 0) return {};
  } else if (::pipe(in) != 0) {
    return {};
  }
  const int made = r.output_terminal ? ::openpty(&out[0], &out[1], nullptr, nullptr, nullptr) : ::pipe(out);
  if (made != 0 || ::pipe(err) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(r.input_kind == Input::terminal ? terminal_side : in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    ::signal(SIGPIPE, r.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    for (const auto& [name, value] : r.environment)
      if (value.empty())
        ::unsetenv(name.c_str());
      else
        ::setenv(name.c_str(), value.c_str(), 1);
    if (r.file_size_limit >= 0) {
      const rlimit limit{static_cast<rlim_t>(r.file_size_limit), static_cast<rlim_t>(r.file_size_limit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    for (int fd = 3; fd < 256; ++fd) ::close(fd);
    std::vector<char*> argv;
    const std::string program = r.program.empty() ? bannerly_path() : r.program;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : r.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  int writer;
  if (r.input_kind == Input::terminal) {
    ::close(terminal_side);
    writer = terminal;
  } else {
    ::close(in[0]);
    writer = in[1];
    // A write of more than the pipe holds must not wait while the output it makes fills up unread.
    ::fcntl(writer, F_SETFL, O_NONBLOCK);
  }
  if (r.close_output_at_once) {
    ::close(out[0]);
    out[0] = -1;
  }
  Result result;
  std::string pending = r.input;
  // A terminal ends its input with Ctrl+D at the start of a line.
  if (r.input_kind == Input::terminal) pending += "\x04";
  if (pending.empty() && writer != terminal) {
    ::close(writer);
    writer = -1;
  }
  ::signal(SIGPIPE, SIG_IGN);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(r.time_limit_seconds);
  while (out[0] >= 0 || err[0] >= 0) {
    std::vector<pollfd> fds;
    if (out[0] >= 0) fds.push_back({out[0], POLLIN, 0});
    if (err[0] >= 0) fds.push_back({err[0], POLLIN, 0});
    if (writer >= 0 && !pending.empty()) fds.push_back({writer, POLLOUT, 0});
    if (::poll(fds.data(), fds.size(), r.time_limit_seconds > 0 ? 100 : 10000) <= 0) {
      if (r.time_limit_seconds <= 0) break;
      if (std::chrono::steady_clock::now() >= deadline) ::kill(pid, SIGKILL);
      continue;
    }
    for (const pollfd& p : fds) {
      if (!p.revents) continue;
      if (p.fd == writer) {
        const ssize_t n = ::write(writer, pending.data(), pending.size());
        if (n < 0 && errno == EAGAIN) continue;
        if (n > 0) pending.erase(0, static_cast<std::size_t>(n));
        if (n < 0 || pending.empty()) {
          if (writer != terminal) {
            ::close(writer);
            writer = -1;
          }
        }
        continue;
      }
      char buf[65536];
      const ssize_t n = ::read(p.fd, buf, sizeof buf);
      if (n <= 0) {
        ::close(p.fd);
        (p.fd == out[0] ? out[0] : err[0]) = -1;
        continue;
      }
      (p.fd == out[0] ? result.out : result.err).append(buf, static_cast<std::size_t>(n));
      if (p.fd == err[0] && r.on_error_output) r.on_error_output(result.err);
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (writer >= 0) ::close(writer);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

inline Result run(std::vector<std::string> args, std::string input = "") {
  return run(Invocation{std::move(args), std::move(input)});
}

}  // namespace cli_test
