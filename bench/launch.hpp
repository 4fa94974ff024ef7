// Whole processes timed from the fork: on a fresh 80x25 pseudo-terminal up to
// a mark on its screen, or with files for standard input and output up to its
// end. Paired runs take turns in every round, so a loaded machine weighs on
// each alike, and the medians and their ratios are read within one run.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace bench {

struct Launch {
  std::string name;
  std::vector<std::string> argv;
  std::filesystem::path folder = ".";
  bool on_terminal = true;           // standard input, output and error on the pseudo-terminal
  std::string mark;                  // on the terminal: the text that ends the measure
  std::string then_send;             // on the terminal: the keys sent once the mark is there
  std::string input = "/dev/null";   // off the terminal
  std::string output = "/dev/null";  // off the terminal; truncated first
  std::vector<std::pair<std::string, std::string>> env{{"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}};
  std::function<void()> before;  // run before each launch, outside the time
};

namespace detail {

inline double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline std::vector<std::string> environment(const Launch& launch) {
  std::vector<std::string> out;
  for (char** e = environ; e && *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    if (std::none_of(launch.env.begin(), launch.env.end(), [&](const auto& kv) { return kv.first == name; }))
      out.push_back(entry);
  }
  for (const auto& [name, value] : launch.env) out.push_back(name + "=" + value);
  return out;
}

inline std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// Seconds of processor time a child used, in the kernel and its own code.
inline double cpu_seconds(const rusage& usage) {
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * t.tv_usec; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Ends a child that outstayed its time and collects it, with its processor time.
inline bool reap(pid_t pid, double deadline, double& cpu) {
  int status = 0;
  rusage usage{};
  while (now() < deadline) {
    const pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) {
      cpu = cpu_seconds(usage);
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    ::usleep(1000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return false;
}

}  // namespace detail

// What a launch took: seconds from the fork to the mark on the terminal (or
// to the end of the process), and the processor time the child used, which
// a loaded machine, where a process waits its turn for a processor, changes
// far less.
struct Took {
  double wall = 0;
  double cpu = 0;
};

// What a launch took; nothing when it failed, ended badly or took more than 10 s.
inline std::optional<Took> measure_launch(const Launch& launch) {
  using detail::now;
  if (launch.before) launch.before();
  std::vector<std::string> argv_texts = launch.argv;
  std::vector<std::string> env_texts = detail::environment(launch);
  const std::vector<char*> argv = detail::pointers(argv_texts);
  const std::vector<char*> envp = detail::pointers(env_texts);
  const std::string folder = launch.folder.string();

  int master = -1, terminal = -1, in = -1, out = -1;
  if (launch.on_terminal) {
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return std::nullopt;
    terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (terminal < 0 || ::ioctl(terminal, TIOCSWINSZ, &size) != 0) return std::nullopt;
  } else {
    in = ::open(launch.input.c_str(), O_RDONLY);
    out = ::open(launch.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) return std::nullopt;
  }

  const double start = now();
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    if (launch.on_terminal) {
      ::setsid();
      ::ioctl(terminal, TIOCSCTTY, 0);
      for (int fd = 0; fd <= 2; ++fd) ::dup2(terminal, fd);
    } else {
      ::dup2(in, 0);
      ::dup2(out, 1);
    }
    if (::chdir(folder.c_str()) == 0) ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }

  if (!launch.on_terminal) {
    ::close(in);
    ::close(out);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const double took = now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return Took{took, detail::cpu_seconds(usage)};
  }

  ::close(terminal);
  std::optional<double> took;
  std::string seen;
  const double deadline = start + 10;
  bool open = true;
  while (open && now() < deadline) {
    pollfd fd{master, POLLIN, 0};
    if (::poll(&fd, 1, 100) <= 0) continue;
    char buffer[16384];
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) {
      // Every side of the terminal is closed: the program has ended.
      if (launch.mark.empty()) took = now() - start;
      open = false;
      break;
    }
    const std::size_t from = seen.size() > launch.mark.size() ? seen.size() - launch.mark.size() : 0;
    seen.append(buffer, static_cast<std::size_t>(n));
    if (!took && !launch.mark.empty() && seen.find(launch.mark, from) != std::string::npos) {
      took = now() - start;
      [[maybe_unused]] const ssize_t sent = ::write(master, launch.then_send.data(), launch.then_send.size());
    }
  }
  ::close(master);
  double cpu = 0;
  if (!detail::reap(pid, now() + 5, cpu) || !took) return std::nullopt;
  return Took{*took, cpu};
}

// Seconds from the fork to the mark on the terminal (or to the end of the
// process); nothing when it failed, ended badly or took more than 10 s.
inline std::optional<double> time_launch(const Launch& launch) {
  const std::optional<Took> took = measure_launch(launch);
  if (!took) return std::nullopt;
  return took->wall;
}

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Each launch once a round, in an order that turns every round; what every
// run took, by launch. A launch that fails is reported and left out.
inline std::vector<std::vector<Took>> paired_measures(const std::vector<Launch>& launches, int rounds) {
  std::vector<std::vector<Took>> took(launches.size());
  for (int round = 0; round < rounds; ++round)
    for (std::size_t i = 0; i < launches.size(); ++i) {
      const std::size_t which = (i + static_cast<std::size_t>(round)) % launches.size();
      if (const auto run = measure_launch(launches[which]))
        took[which].push_back(*run);
      else
        std::fprintf(stderr, "%s: failed in round %d\n", launches[which].name.c_str(), round + 1);
    }
  return took;
}

// The same, the seconds of every run by launch.
inline std::vector<std::vector<double>> paired_rounds(const std::vector<Launch>& launches, int rounds) {
  std::vector<std::vector<double>> seconds;
  for (const std::vector<Took>& runs : paired_measures(launches, rounds)) {
    seconds.emplace_back();
    for (const Took& t : runs) seconds.back().push_back(t.wall);
  }
  return seconds;
}

}  // namespace bench
