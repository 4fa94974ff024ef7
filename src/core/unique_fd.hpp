// One file descriptor, closed with its owner.
#pragma once

namespace core {

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd();
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  int get() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }
  int release();
  // Closes it now: false when close reports that written bytes were lost.
  bool close();

 private:
  int fd_ = -1;
};

}  // namespace core
