// An environment variable's value, empty when it is not set: the program
// treats an unset variable and an empty one alike.
#pragma once

#include <cstdlib>
#include <string>

namespace core {

inline std::string env_or_empty(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace core
