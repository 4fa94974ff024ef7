// A signal disposition that holds for a scope: set on construction, the one
// before put back on destruction, whatever way the scope is left.
#pragma once

#include <signal.h>

#include <initializer_list>
#include <vector>

namespace core {

class ScopedSignalAction {
 public:
  // `handler` is SIG_IGN, SIG_DFL or a function; the signals are not blocked while it runs.
  ScopedSignalAction(std::initializer_list<int> signals, void (*handler)(int));
  ~ScopedSignalAction();
  ScopedSignalAction(const ScopedSignalAction&) = delete;
  ScopedSignalAction& operator=(const ScopedSignalAction&) = delete;

 private:
  struct Saved {
    int signal;
    struct sigaction previous;
  };
  std::vector<Saved> saved_;  // only those that were set
};

}  // namespace core
