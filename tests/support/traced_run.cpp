// Starting a program under strace with its slowed and logged calls.
#include "support/traced_run.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace testing_support {
namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

}  // namespace

bool strace_works() {
  return std::system("strace -qq -o /dev/null true >/dev/null 2>&1") == 0;
}

pid_t start_traced(const TracedRun& run) {
  std::vector<std::string> args{"strace", "-f", "-qq", "-o", run.log.string()};
  // strace delays only the calls it traces, so the slowed ones are traced too.
  std::vector<std::string> traced = run.logged;
  traced.insert(traced.end(), run.slowed.begin(), run.slowed.end());
  args.push_back("-e");
  args.push_back("trace=" + (traced.empty() ? std::string("none") : joined(traced)));
  if (!run.slowed.empty()) {
    args.push_back("-e");
    args.push_back("inject=" + joined(run.slowed) + ":delay_enter=" + std::to_string(run.delay_microseconds));
  }
  args.push_back("--");
  args.insert(args.end(), run.argv.begin(), run.argv.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int in = ::open(run.input_file.c_str(), O_RDONLY);
    const int null = ::open("/dev/null", O_WRONLY);
    const int error = ::open(run.error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || null < 0 || error < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(null, 1);
    ::dup2(error, 2);
    ::execvp("strace", argv.data());
    ::_exit(127);
  }
  return pid;
}

bool has_ended(pid_t pid, int& status) {
  int raw = 0;
  if (::waitpid(pid, &raw, WNOHANG) != pid) return false;
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return true;
}

int wait_for_end(pid_t pid) {
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

pid_t first_pid_in_log(const std::filesystem::path& log) {
  std::ifstream in(log);
  pid_t pid = 0;
  in >> pid;
  return in ? pid : 0;
}

int calls_in_log(const std::filesystem::path& log, std::string_view name) {
  std::ifstream in(log);
  int calls = 0;
  const std::string call = std::string(name) + "(";
  for (std::string line; std::getline(in, line);) {
    // "PID name(args) = result", the PID padded to five places, or the
    // "<... name resumed>" half of a call cut in two, which is not counted.
    const std::size_t at = line.find_first_not_of(' ', line.find(' '));
    if (at != std::string::npos && line.compare(at, call.size(), call) == 0) ++calls;
  }
  return calls;
}

}  // namespace testing_support
