// Finding a file by a name without regard to case, as DOS names are: among
// names that differ only in case the one spelled as asked wins, then one whose
// base name (before its last dot) is spelled as asked, then the first in byte order.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The name in `folder` that `name` means, among the entries `accept` takes
// (all when it is empty). A name holding a '/' never matches, so a name
// cannot reach another folder.
std::optional<std::string> find_nocase_in(
    const std::filesystem::path& folder, std::string_view name,
    const std::function<bool(const std::filesystem::directory_entry&)>& accept = {});

// The file of the current folder that `name` means, as ./NAME. Only names of
// the folder itself can match, so a catalog entry cannot reach another one.
std::optional<std::filesystem::path> find_file_nocase(const std::string& name);

}  // namespace core
