// Starting a child program and waiting for it: a failed exec is the start's
// own result, the parent ignores Ctrl+C and Ctrl+\ while it waits and the
// child gets them back at their defaults.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace core {

enum class ChildOutcome { ran, cannot_start, out_of_memory };

struct ChildProgram {
  std::vector<std::string> argv;                         // argv[0] is the path run, never searched
  std::vector<std::pair<std::string, std::string>> env;  // set on top of this program's environment
  bool detached_from_terminal = false;                   // stdin, stdout, stderr on /dev/null
  bool own_process_group = false;                        // out of reach of the terminal's Ctrl+C
};

// Runs the child to its end; its exit status is not examined.
ChildOutcome run_child(const ChildProgram& child);

// A child started and not waited for yet; pid is -1 when it could not start.
struct StartedChild {
  pid_t pid = -1;
  ChildOutcome outcome = ChildOutcome::cannot_start;
};
// Starts the child and returns at once; wait_child waits for its end.
StartedChild start_child(const ChildProgram& child);
void wait_child(pid_t pid);

}  // namespace core
