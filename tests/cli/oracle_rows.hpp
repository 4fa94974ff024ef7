// Rows as the figlet oracle tests compare them: each without its trailing
// blanks, which figlet keeps and bannerly does not.
#pragma once

#include <string>

namespace cli_test {

// Every row ends in a line end, the last one too.
inline std::string without_trailing_blanks(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
    start = end + 1;
  }
  return out;
}

}  // namespace cli_test
