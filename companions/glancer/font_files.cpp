// Finding the font data files: names matched without regard to case, as the
// program itself finds them; only regular files, never a folder of that name.
#include "font_files.hpp"

#include <algorithm>
#include <string>
#include <system_error>

#include "core/ascii.hpp"

namespace glancer {
namespace {

using core::ascii_upper;

bool is_font_file_name(const std::string& name) {
  const std::string u = ascii_upper(name);
  return u.size() > 9 && u.starts_with("FONT-") && u.ends_with(".DAT");
}

}  // namespace

std::vector<std::filesystem::path> list_font_files(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!is_font_file_name(it->path().filename().string())) continue;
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
