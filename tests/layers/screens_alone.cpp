// The screens layer linked alone, every object of it: the screens need no
// routine of the program above them.
#include "screens/work/line_entry.hpp"

int main() {
  return screens::upper_case_letters("abc") == "ABC" ? 0 : 1;
}
