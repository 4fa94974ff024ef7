// Letter case of ASCII letters: whole texts and comparisons.
#include "core/ascii.hpp"

#include <algorithm>

namespace core {

// Each char goes through the constexpr overload for one char, so the text keeps its length.
std::string ascii_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ascii_upper(c);
  return out;
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  // Sizes are compared first: std::equal reads b for as long as a lasts, and would run past a
  // shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return ascii_upper(x) == ascii_upper(y); });
}

}  // namespace core
