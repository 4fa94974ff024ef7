// The tests' main: every test starts from the same surroundings, whatever the
// terminal, shell or desktop that started the suite had set.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// What the programs under test read of their surroundings, and the locale:
// tests that depend on one of them set it themselves.
void clear_the_callers_settings() {
  for (const char* name : {"TERM", "COLORTERM", "NO_COLOR", "CLICOLOR_FORCE", "COLUMNS", "LINES", "LC_ALL",
                           "LC_CTYPE", "LC_MESSAGES", "LC_COLLATE", "LC_NUMERIC", "LANGUAGE"})
    ::unsetenv(name);
  ::setenv("LANG", "C.UTF-8", 1);
}

}  // namespace

int main(int argc, char** argv) {
  clear_the_callers_settings();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
