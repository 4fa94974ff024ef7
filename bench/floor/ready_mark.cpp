// The harness's own cost: a static program that only writes the mark the
// benchmark waits for and leaves at the first byte of input (or its end).
#include <unistd.h>

int main() {
  constexpr char kMark[] = "SCREEN DRAWN";
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, kMark, sizeof kMark - 1);
  char key = 0;
  [[maybe_unused]] const ssize_t got = ::read(STDIN_FILENO, &key, 1);
  return 0;
}
