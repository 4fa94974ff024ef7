// How a program names itself: the name it was started as, so that an installed
// program speaks under its installed name, and the line --version prints.
#pragma once

#include <string>
#include <string_view>

#include "core/printable.hpp"

namespace core {

// The last part of argv[0], printable, since every message begins with it;
// `fallback` when there is none.
inline std::string invoked_name(const char* argv0, std::string_view fallback) {
  std::string_view name = argv0 ? argv0 : "";
  if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  return printable(name.empty() ? fallback : name);
}

// "NAME VERSION" and a line end.
inline std::string version_line(std::string_view name, std::string_view version) {
  return std::string(name) + " " + std::string(version) + "\n";
}

}  // namespace core
