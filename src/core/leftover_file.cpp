// The leftover file's name lives in a fixed buffer, published through a
// lock-free flag, so a signal handler can read it at any moment.
#include "core/leftover_file.hpp"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

namespace core {
namespace {

std::array<char, 4096> leftover_name{};
std::atomic<bool> leftover_named{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void remove_file_on_abrupt_end(const std::filesystem::path& file) {
  std::error_code ec;
  const std::string name = std::filesystem::absolute(file, ec).string();
  leftover_named.store(false);
  if (ec || name.size() >= leftover_name.size()) return;
  std::memcpy(leftover_name.data(), name.c_str(), name.size() + 1);
  leftover_named.store(true);
}

void keep_file_on_abrupt_end() {
  leftover_named.store(false);
}

void remove_file_of_abrupt_end() noexcept {
  if (leftover_named.exchange(false)) ::unlink(leftover_name.data());
}

}  // namespace core
