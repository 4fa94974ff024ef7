// A flag of the program state: empty until first set, then ON or OFF.
// Tests for ON and for OFF are both false while it is empty.
#pragma once

#include <cmath>

namespace core {

enum class Flag { empty, on, off };

constexpr bool is_on(Flag f) {
  return f == Flag::on;
}
constexpr bool is_off(Flag f) {
  return f == Flag::off;
}

// Whole numbers of the program state used as rows, columns or indexes are
// rounded to nearest, halves to the even neighbour.
inline long round_half_even(double value) {
  return std::lrint(value);
}

}  // namespace core
