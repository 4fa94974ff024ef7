// Programs run under strace: slowed before chosen system calls, so that a test
// can look at the files they write while they are half done, and with the
// calls they made logged, so that a test can count them.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Whether strace can trace a program here (it is installed and ptrace is allowed).
bool strace_works();

struct TracedRun {
  std::vector<std::string> argv;    // argv[0] is the path run
  std::vector<std::string> slowed;  // system calls delayed before they run
  int delay_microseconds = 0;
  std::vector<std::string> logged;  // system calls written to `log`
  std::filesystem::path log = "/dev/null";
  std::string input_file = "/dev/null";  // standard input; output goes to /dev/null
  std::string error_file = "/dev/null";  // standard error
};

// Starts the run and returns at once: the process is strace, which ends with the program.
pid_t start_traced(const TracedRun& run);
// Whether the process has ended; its exit status in `status` when it has.
bool has_ended(pid_t pid, int& status);
// Waits for the end; the exit status, or -1 for a signal.
int wait_for_end(pid_t pid);
// The process of the first call logged; 0 while none is.
pid_t first_pid_in_log(const std::filesystem::path& log);
// The lines of a log that record a call of `name`.
int calls_in_log(const std::filesystem::path& log, std::string_view name);

}  // namespace testing_support
