// A scoped signal action: in force inside its scope, the one before back after it.
#include "core/scoped_signal.hpp"

#include <gtest/gtest.h>

namespace {

volatile sig_atomic_t caught = 0;
void count(int) {
  caught = caught + 1;
}

void (*current_handler(int signal))(int) {
  struct sigaction now{};
  ::sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

TEST(ScopedSignalAction, HoldsForItsScopeOnly) {
  const core::ScopedSignalAction outer({SIGUSR1, SIGUSR2}, count);
  caught = 0;
  {
    const core::ScopedSignalAction ignored({SIGUSR1, SIGUSR2}, SIG_IGN);
    EXPECT_EQ(current_handler(SIGUSR1), SIG_IGN);
    EXPECT_EQ(current_handler(SIGUSR2), SIG_IGN);
    ::raise(SIGUSR1);
    EXPECT_EQ(caught, 0);
  }
  EXPECT_EQ(current_handler(SIGUSR1), &count);
  EXPECT_EQ(current_handler(SIGUSR2), &count);
  ::raise(SIGUSR2);
  EXPECT_EQ(caught, 1);
}

}  // namespace
