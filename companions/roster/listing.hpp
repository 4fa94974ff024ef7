// What roster lists: the font data files of a folder that match a pattern,
// and the catalog text written for them.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roster {

struct ListedFile {
  std::string name;  // as it is on disk
  std::uintmax_t size = 0;
  std::time_t modified = 0;
};

struct Listing {
  std::vector<ListedFile> files;  // sorted by name without regard to case
  int left_out = 0;               // matching names that are not of the form FONT-xx.DAT
};

// DOS-style pattern match without regard to case: '*' and '?' in the base name
// and the extension separately; a pattern without '.' matches any extension.
bool matches_pattern(std::string_view name, std::string_view pattern);

// FONT-xx.DAT in any case, with two characters that a catalog line can carry.
bool is_font_file_name(std::string_view name);

// The regular files of `folder` matching `pattern`; nullopt if it cannot be read.
std::optional<Listing> collect(const std::string& folder, std::string_view pattern);

// The catalog text: a heading, one line per file, a totals line, "+++END"; CR LF lines.
std::string format_listing(const Listing& listing);

}  // namespace roster
