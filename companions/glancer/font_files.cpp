// Finding the font data files: names matched without regard to case, as the
// program itself finds them; only regular files, never a folder of that name.
#include "font_files.hpp"

#include <algorithm>
#include <string>
#include <system_error>

#include "core/ascii.hpp"
#include "core/font_file_name.hpp"

namespace glancer {

using core::ascii_upper;

std::vector<std::filesystem::path> list_font_files(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!core::is_font_file_name(it->path().filename().string())) continue;
    std::error_code type_ec;
    if (it->is_regular_file(type_ec)) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    const auto ua = ascii_upper(a.filename().string()), ub = ascii_upper(b.filename().string());
    return ua != ub ? ua < ub : a.filename() < b.filename();
  });
  return out;
}

}  // namespace glancer
