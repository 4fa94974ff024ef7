// Finding a file by a name without regard to case, with the tie rule of names
// that differ only in case.
#include "core/folder_lookup.hpp"

#include <system_error>

#include "core/ascii.hpp"

namespace core {
namespace {

std::string_view stem(std::string_view name) {
  return name.substr(0, name.rfind('.'));
}

int closeness(std::string_view candidate, std::string_view wanted) {
  if (candidate == wanted) return 2;
  return stem(candidate) == stem(wanted) ? 1 : 0;
}

}  // namespace

std::optional<std::string> find_nocase_in(
    const std::filesystem::path& folder, std::string_view name,
    const std::function<bool(const std::filesystem::directory_entry&)>& accept) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  std::error_code ec;
  // A name spelled as asked wins every tie, so a folder of many files is
  // walked only when there is none.
  if (name != "." && name != "..") {
    const std::filesystem::directory_entry exact(folder / std::string(name), ec);
    if (!ec && exact.exists(ec) && (!accept || accept(exact))) return std::string(name);
    ec.clear();
  }
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  std::optional<std::string> best;
  int best_closeness = -1;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string candidate = it->path().filename().string();
    if (!equal_ignoring_case(candidate, name) || (accept && !accept(*it))) continue;
    const int c = closeness(candidate, name);
    if (c > best_closeness || (c == best_closeness && candidate < *best)) {
      best = candidate;
      best_closeness = c;
    }
  }
  return best;
}

std::optional<std::filesystem::path> find_file_nocase(const std::string& name) {
  const std::optional<std::string> found = find_nocase_in(".", name);
  if (!found) return std::nullopt;
  return std::filesystem::path(".") / *found;
}

}  // namespace core
