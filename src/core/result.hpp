// Done, or the message that says why not: what a step that can fail returns
// when it hands back no value.
#pragma once

#include <string>
#include <utility>

namespace core {

class [[nodiscard]] Result {
 public:
  Result() = default;  // done
  static Result failed(std::string message) {
    Result r;
    r.failed_ = true;
    r.error_ = std::move(message);
    return r;
  }
  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // The message; "" when done.
  const std::string& error() const { return error_; }

 private:
  bool failed_ = false;
  std::string error_;
};

inline Result failed(std::string message) {
  return Result::failed(std::move(message));
}

}  // namespace core
