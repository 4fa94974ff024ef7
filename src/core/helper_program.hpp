// The project's helper programs that the command-line face runs (the PNG
// painter): found beside the running program, or in the installed
// companions' folder beside it; never on PATH or in the current folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace core {

std::optional<std::filesystem::path> find_helper_program(const std::string& name);

}  // namespace core
