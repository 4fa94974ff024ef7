// Matching, collecting and formatting the listing. Every line but the entry
// lines is written so that the catalog reader never takes it for an entry:
// no '-' as its fifth character once leading blanks are gone, and no comma.
#include "listing.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "core/ascii.hpp"
#include "core/font_file_name.hpp"

namespace roster {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kEndMarker = "+++END";
constexpr std::string_view kHeading = " Font data files of this directory";

using core::ascii_upper;
using core::equal_ignoring_case;

bool less_nocase(const std::string& a, const std::string& b) {
  const auto folded_less = [](char x, char y) {
    return static_cast<unsigned char>(ascii_upper(x)) < static_cast<unsigned char>(ascii_upper(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded_less)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded_less)) return false;
  return a < b;
}

// '*' matches any run of characters, '?' any one.
bool glob(std::string_view text, std::string_view pattern) {
  std::size_t t = 0, p = 0, star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || ascii_upper(pattern[p]) == ascii_upper(text[t]))) {
      ++t, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

struct Split {
  std::string_view base, extension;
};

Split split(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

struct FolderCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

std::string date_of(std::time_t when) {
  std::tm local{};
  if (!localtime_r(&when, &local)) return "0000-00-00  00:00";
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d  %H:%M", &local);
  return text;
}

}  // namespace

bool matches_pattern(std::string_view name, std::string_view pattern) {
  // Names are matched in this folder only.
  if (pattern.find('/') != std::string_view::npos) return false;
  const Split n = split(name);
  if (pattern.find('.') == std::string_view::npos) return glob(n.base, pattern);
  const Split p = split(pattern);
  return glob(n.base, p.base) && glob(n.extension, p.extension);
}

// The folder walked with the C library's own calls: the lister runs at every
// start of the program, and std::filesystem would bring locales and streams in.
std::optional<Listing> collect(const std::string& folder, std::string_view pattern) {
  const std::unique_ptr<DIR, FolderCloser> dir(::opendir(folder.c_str()));
  if (!dir) return std::nullopt;
  Listing listing;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir.get());
    if (!entry) {
      if (errno != 0) return std::nullopt;
      break;
    }
    const std::string name = entry->d_name;
    if (!matches_pattern(name, pattern)) continue;
    // Only files that can be opened as fonts: a link counts by what it points to.
    struct stat info{};
    if (::fstatat(::dirfd(dir.get()), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
    if (!core::is_font_file_name(name)) {
      ++listing.left_out;
      continue;
    }
    listing.files.push_back({name, static_cast<std::uintmax_t>(info.st_size), info.st_mtime});
  }
  std::sort(listing.files.begin(), listing.files.end(),
            [](const ListedFile& a, const ListedFile& b) { return less_nocase(a.name, b.name); });
  return listing;
}

std::string format_listing(const Listing& listing) {
  std::string out;
  const auto line = [&out](std::string_view text) {
    out += text;
    out += kLineEnd;
  };
  line(kHeading);
  line("");
  std::uintmax_t total = 0;
  char text[160];
  for (const ListedFile& file : listing.files) {
    const Split n = split(file.name);
    std::snprintf(text, sizeof text, "%-8.*s %-3.*s %12ju  %s", static_cast<int>(n.base.size()),
                  n.base.data(), static_cast<int>(n.extension.size()), n.extension.data(), file.size,
                  date_of(file.modified).c_str());
    line(text);
    total += file.size;
  }
  std::snprintf(text, sizeof text, "%9zu file(s) %16ju bytes", listing.files.size(), total);
  line(text);
  if (listing.left_out > 0) {
    std::snprintf(text, sizeof text, "%9d other matching file(s) not listed: names must be FONT-xx.DAT",
                  listing.left_out);
    line(text);
  }
  line(kEndMarker);
  return out;
}

}  // namespace roster
