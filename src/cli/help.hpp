// The texts of --help and --version.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cli {

inline constexpr const char* kDefaultFont = "ST";
inline constexpr const char* kDefaultFontName = "Standard";

std::string help_text(const std::vector<std::filesystem::path>& folders);
std::string version_text();

}  // namespace cli
