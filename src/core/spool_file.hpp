// A file without a name that holds what a writer can give out only at the
// end of its input: made in TMPDIR (else /tmp) once more than a piece has
// come, and unlinked at once, so that nothing is left behind however the
// program ends; closed with its owner.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/unique_fd.hpp"

namespace core {

// A spool file could not be made, written or read.
struct SpoolError {
  int error;
  std::string folder;
};

class SpoolFile {
 public:
  // Buffered; throws SpoolError when no folder takes the file or its file
  // system refuses the bytes.
  void write(std::string_view bytes);
  // Everything written, from the start, in pieces of a bounded size.
  void read_back(const std::function<void(std::string_view)>& take);
  // Everything written, one LF-ended line at a time, without its LF.
  void read_lines(const std::function<void(std::string_view)>& take);

 private:
  void flush();
  void open();
  UniqueFd fd_;
  std::string folder_;
  std::string buffer_;
  off_t size_ = 0;
};

}  // namespace core
