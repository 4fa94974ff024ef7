// The catalog file written as the core writes every whole file: a new file
// renamed over a regular one, a device or FIFO written in place.
#include "replace_file.hpp"

#include "core/replace_file.hpp"

namespace roster {

std::string replace_file(const std::string& target, std::string_view bytes) {
  return core::replace_file(target, bytes, ".roster-");
}

}  // namespace roster
