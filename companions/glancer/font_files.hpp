// The font data files of a directory as the viewers show them: every
// FONT-*.DAT in any letter case, in name order. Shared by glancer and proofer.
#pragma once

#include <filesystem>
#include <vector>

namespace glancer {

std::vector<std::filesystem::path> list_font_files(const std::filesystem::path& dir);

}  // namespace glancer
