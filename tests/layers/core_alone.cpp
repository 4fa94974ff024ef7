// The core layer linked alone, every object of it: the screen model at work.
#include "core/text_screen.hpp"

int main() {
  core::TextScreen screen;
  screen.print_at(1, 1, "CORE");
  return screen.cell(1, 1).code == 'C' ? 0 : 1;
}
