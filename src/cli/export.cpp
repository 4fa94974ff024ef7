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

#include "cli/saving.hpp"
#include "core/named_input.hpp"
#include "core/posix_io.hpp"
#include "core/printable.hpp"
#include "core/unique_fd.hpp"

namespace cli {

int export_file(const std::string& name, render::Output& out) {
  const bool from_input = name == "-";
  const std::string path = from_input ? name : output_file_for(name).string();
  // A FIFO or pipe whose writer keeps the export waiting is told once.
  const auto waiting = [&name, from_input] {
    std::fprintf(stderr, "bannerly: waiting for a writer on %s\n",
                 from_input ? "standard input" : core::printable(name).c_str());
  };
  core::UniqueFd owned;
  int fd = STDIN_FILENO;
  if (from_input) {
    core::wait_for_writer(fd, waiting);
  } else {
    owned = core::open_named_input(path, waiting);
    if (!owned.is_open()) {
      std::fprintf(stderr, "bannerly: cannot read %s: %s\n", core::printable(name).c_str(),
                   std::strerror(errno));
      return 1;
    }
    fd = owned.get();
  }
  std::vector<char> chunk(65536);
  if (!core::read_chunks(fd, chunk, [&out](std::string_view got) { return out.saved_text(got); })) {
    const int error = errno;
    out.finish();
    std::fprintf(stderr, "bannerly: cannot read %s: %s\n", core::printable(name).c_str(),
                 std::strerror(error));
    return 1;
  }
  out.end_saved_text();
  out.finish();
  return 0;
}

}  // namespace cli
