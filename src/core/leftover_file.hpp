// The one file the program's orderly ends remove and the others must not leave
// behind (Ctrl+C, a hang-up, SIGTERM, a crash): named beforehand, removed with
// one async-signal-safe call from whatever road ends the program.
#pragma once

#include <filesystem>

namespace core {

// From now on an end without the orderly close removes `file` (made absolute
// now, so the name stays right whatever happens later).
void remove_file_on_abrupt_end(const std::filesystem::path& file);
// The file is to stay whatever end comes.
void keep_file_on_abrupt_end();
// Removes the file named, if any; async-signal-safe.
void remove_file_of_abrupt_end() noexcept;

}  // namespace core
