// Writing a whole file under a name: a regular file (or none) is replaced by
// a new file renamed over it, so a reader sees the old content or the new,
// never a part; what else stands under the name decides the way.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {

// Empty on success, else what went wrong, naming `target`. A symbolic link
// is followed and its target written; a character device or a FIFO is
// written into in place, as cp does; a socket, block device, folder or other
// kind is refused. The new file is made in the folder of what is written,
// named from `temp_prefix`, with the mode files get under the umask.
std::string replace_file(const std::filesystem::path& target, std::string_view bytes,
                         std::string_view temp_prefix = ".part-");

}  // namespace core
