// Failure codes of platform operations and the exception that carries one
// across routines when no handler is armed.
#pragma once

#include <stdexcept>
#include <string>

namespace core {

inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kFileNotFound = 53;

// Raised for a failure that stops the program (before the failure handler is
// armed, for instance when the catalog file cannot be opened).
struct Failure : std::runtime_error {
  int code;
  Failure(int failure_code, const std::string& what) : std::runtime_error(what), code(failure_code) {}
};

}  // namespace core
