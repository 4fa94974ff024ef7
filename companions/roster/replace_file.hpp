// Replacing the catalog as a whole: the new content goes to a fresh file in
// the same folder, which is then renamed over the old name. Nothing is synced:
// the catalog lives only while the program runs, and a reader sees the old
// file or the new one, never a part.
#pragma once

#include <string>
#include <string_view>

namespace roster {

// Empty on success, else what went wrong. A link under `target` is followed;
// a device or FIFO is written into, a socket or block device refused.
std::string replace_file(const std::string& target, std::string_view bytes);

}  // namespace roster
