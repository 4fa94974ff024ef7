// A signal disposition that holds for a scope.
#include "core/scoped_signal.hpp"

namespace core {

ScopedSignalAction::ScopedSignalAction(std::initializer_list<int> signals, void (*handler)(int)) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // Reserved before any handler is set: a push_back that threw midway would leave signals changed,
  // since the destructor does not run for a half-built object.
  saved_.reserve(signals.size());
  for (const int signal : signals) {
    Saved saved{signal, {}};
    if (::sigaction(signal, &action, &saved.previous) == 0) saved_.push_back(saved);
  }
}

ScopedSignalAction::~ScopedSignalAction() {
  // Newest first, so a signal listed twice ends with its original disposition: its second entry
  // holds `handler`, its first the one from before.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) ::sigaction(it->signal, &it->previous, nullptr);
}

}  // namespace core
