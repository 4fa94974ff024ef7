// Appending the banner to BL.TXT, all or nothing.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "banner/banner_state.hpp"
#include "core/unique_fd.hpp"

namespace banner {

inline constexpr const char* kOutputFile = "BL.TXT";

enum class SaveError {
  none,
  disk_full,
  file_too_large,
  no_permission,
  read_only_disk,
  not_a_file,
  disk_error,
  too_many_files,
  in_use,
  text_after_end_mark,
  path_not_found,  // its folder, or a link's target, is missing
  write_error
};

// How long a save waits while another saver holds the file: the program's
// two seconds by default; no limit waits as long as it takes, and
// `still_waiting` is told when a wait has gone on for kWaitNotice.
struct LockWait {
  std::optional<double> limit = 2.0;  // seconds
  std::function<void()> still_waiting;
  std::function<bool()> give_up;  // asked while waiting: true ends the wait as in use
};
inline constexpr double kWaitNotice = 2.0;

// The sync of a batch of saves, left for later: each file saved to stays open
// here, its lock let go, until sync(). A batch calls it once at its end and
// before it reports a failure, so that every save it reports is on disk.
class LaterSync {
 public:
  LaterSync() = default;
  LaterSync(const LaterSync&) = delete;
  LaterSync& operator=(const LaterSync&) = delete;
  // Syncs and closes every file kept; the first failure, or none.
  SaveError sync();
  // A file just saved to, still locked; a file already kept is only closed.
  void keep(core::UniqueFd file);

 private:
  struct Kept {
    core::UniqueFd file;
    dev_t device = 0;
    ino_t inode = 0;
  };
  std::vector<Kept> files_;
};

// The bytes one save appends (code page 437, CR LF): the non-blank rows
// indented by offset-1, then a separator line unless `separator` is false;
// an empty line gives one CR LF.
std::string banner_bytes(const BannerRows& rows, bool line_empty, int offset, bool separator);
// The same for the banner as it stands.
std::string banner_bytes(const BannerState& state);
// Appends bytes to the file all or nothing. Writing starts at an end mark
// (byte 26) in the last 128 bytes when only 26s, blanks, CR, LF or NULs follow
// it, and the file then ends where the bytes do; with other text after it
// nothing is written, so no save is ever hidden behind it. Each save is synced, unless `later` takes its file
// for a later sync.
SaveError append_to_file(const std::filesystem::path& file, std::string_view bytes, const LockWait& wait = {},
                         LaterSync* later = nullptr);
// The short upper-case reason the program shows ("DISK FULL", ...); empty for none.
std::string_view save_error_text(SaveError error);

// Appends the banner (or an empty line) to BL.TXT, under whatever case its
// name was given, and sets blank_line_mode to down; on failure the file is
// left as it was.
SaveError append_banner(BannerState& state);

}  // namespace banner
