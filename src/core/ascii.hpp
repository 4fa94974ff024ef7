// Letter case of ASCII letters only, whatever the locale: names, keys and
// typed lines are upper-cased a-z alone, since bytes above 127 are code page
// 437 characters and keep their case.
#pragma once

#include <string>
#include <string_view>

namespace core {

constexpr char ascii_upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ascii_upper(std::string_view text);
std::string ascii_lower(std::string_view text);

// Equal but for the case of a-z.
bool equal_ignoring_case(std::string_view a, std::string_view b);

}  // namespace core
