// Looking for a helper where the installation puts it.
#include "core/helper_program.hpp"

#include <unistd.h>

#ifndef BANNERLY_LIBEXEC_REL
#define BANNERLY_LIBEXEC_REL "../libexec/bannerly"
#endif

namespace core {

std::optional<std::filesystem::path> find_helper_program(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Linux's link to the running executable, so the search depends on neither argv[0] nor the
  // current directory.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  const fs::path dir = exe.parent_path();
  // For a program in /usr/bin the default gives /usr/bin, then /usr/libexec/bannerly; the first
  // match wins.
  for (const fs::path& folder : {dir, (dir / BANNERLY_LIBEXEC_REL).lexically_normal()}) {
    fs::path program = folder / name;
    // X_OK alone would also accept a searchable directory of that name.
    if (::access(program.c_str(), X_OK) == 0 && fs::is_regular_file(program, ec)) return program;
  }
  return std::nullopt;
}

}  // namespace core
