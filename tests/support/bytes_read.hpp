// The kernel's count of the bytes this process has read (/proc/self/io): the
// witness that a reader stops where its fields end.
#pragma once

#include <fstream>
#include <optional>
#include <string>

namespace testing_support {

// Bytes read by this process so far; nullopt where the kernel does not say.
inline std::optional<long long> bytes_read() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return std::nullopt;
}

}  // namespace testing_support
