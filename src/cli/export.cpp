// Export of a saved file: read in chunks (the file may be a pipe the user
// names), its lines handed to the output, which stops at a byte 26 as the
// program's reader does.
#include "cli/export.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/engine.hpp"
#include "core/unique_fd.hpp"

namespace cli {

int export_file(const std::string& name, Output& out) {
  const bool from_input = name == "-";
  const std::string path = from_input ? name : output_file_for(name).string();
  core::UniqueFd owned;
  int fd = STDIN_FILENO;
  if (!from_input) {
    owned = core::UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!owned.is_open()) {
      std::fprintf(stderr, "bannerly: cannot read %s: %s\n", name.c_str(), std::strerror(errno));
      return 1;
    }
    fd = owned.get();
  }
  std::vector<char> chunk(65536);
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      out.finish();
      std::fprintf(stderr, "bannerly: cannot read %s: %s\n", name.c_str(), std::strerror(error));
      return 1;
    }
    if (got == 0 || !out.saved_text(std::string_view(chunk.data(), static_cast<std::size_t>(got)))) break;
  }
  out.end_saved_text();
  out.finish();
  return 0;
}

}  // namespace cli
