// Appending the banner to BL.TXT: the bytes of one save, written in one go and
// flushed, or not at all; an end mark with nothing but blanks after it is
// replaced, with all that follows it, one with text after it stops the save. The
// whole save holds an advisory lock on the file, so that savers that lock it
// too (the program, the command line) never write over each other.
#include "banner/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string_view>

#include "core/folder_lookup.hpp"
#include "core/posix_io.hpp"
#include "core/scoped_signal.hpp"
#include "core/unique_fd.hpp"
#include "fonts/font_loading.hpp"

namespace banner {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kEndOfFile = 26;      // Ctrl+Z
constexpr off_t kMarkerReach = 128;  // how far back from the end a marker is looked for
constexpr long kLockRetryNs = 10'000'000;

bool is_blank_row(std::string_view row) {
  return std::all_of(row.begin(), row.end(), [](char c) { return c == ' '; });
}

SaveError error_of(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return SaveError::disk_full;
    case EFBIG:
      return SaveError::file_too_large;
    case EACCES:
    case EPERM:
      return SaveError::no_permission;
    case EROFS:
      return SaveError::read_only_disk;
    case EISDIR:
      return SaveError::not_a_file;
    case EIO:
      return SaveError::disk_error;
    case EMFILE:
    case ENFILE:
      return SaveError::too_many_files;
    case ENOENT:
      return SaveError::path_not_found;
    default:
      return SaveError::write_error;
  }
}

// What may stand after an end mark that a save writes over: nothing a reader
// that stops at the mark would miss.
bool is_filler(char c) {
  return c == kEndOfFile || c == ' ' || c == '\r' || c == '\n' || c == '\0';
}

// Where in the tail writing starts: at its first end mark, or after the tail
// when it has none; nullopt when text follows the mark.
std::optional<std::size_t> marker_start(std::string_view tail) {
  const std::size_t mark = tail.find(kEndOfFile);
  if (mark == std::string_view::npos) return tail.size();
  if (!std::all_of(tail.begin() + static_cast<std::ptrdiff_t>(mark), tail.end(), is_filler))
    return std::nullopt;
  return mark;
}

double seconds_since(const timespec& start) {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec - start.tv_sec) +
         static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e9;
}

struct OpenedFile {
  int fd = -1;
  bool created = false;
};

enum class Locked { yes, busy, failed };

// The whole file, for writing, by open file description (never lost to
// another descriptor of this process being closed). Tries again until the
// wait's limit; past the notice a wait without limit sleeps in the kernel
// until the holder lets go.
Locked lock_whole_file(int fd, const LockWait& wait) {
  struct flock lock{};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  timespec start{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  bool told = false;
  for (;;) {
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return Locked::yes;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EACCES) return Locked::failed;
    const double waited = seconds_since(start);
    if (wait.limit && waited >= *wait.limit) return Locked::busy;
    if (!told && waited >= kWaitNotice) {
      told = true;
      if (wait.still_waiting) wait.still_waiting();
      if (!wait.limit) {
        while (::fcntl(fd, F_OFD_SETLKW, &lock) != 0) {
          if (errno != EINTR) return Locked::failed;
          if (wait.give_up && wait.give_up()) return Locked::busy;
        }
        return Locked::yes;
      }
    }
    if (wait.give_up && wait.give_up()) return Locked::busy;
    const timespec pause{0, kLockRetryNs};
    ::nanosleep(&pause, nullptr);
  }
}

// Whether the descriptor is still the file the name leads to: a saver that
// created the file and failed removes it, and one that waited for it must then
// start again with the new one.
bool still_named(int fd, const std::filesystem::path& path) {
  struct stat held{}, named{};
  return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

OpenedFile open_output(const std::filesystem::path& path) {
  // Non-blocking, so that a FIFO or a device under the name cannot hang the save.
  constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  OpenedFile opened{::open(path.c_str(), kFlags), false};
  if (opened.fd < 0 && errno == ENOENT) {
    opened.fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    opened.created = opened.fd >= 0;
    if (opened.fd < 0 && errno == EEXIST) opened.fd = ::open(path.c_str(), kFlags);
  }
  return opened;
}

}  // namespace

std::string_view save_error_text(SaveError error) {
  switch (error) {
    case SaveError::none:
      return "";
    case SaveError::disk_full:
      return "DISK FULL";
    case SaveError::file_too_large:
      return "FILE TOO LARGE";
    case SaveError::no_permission:
      return "NO PERMISSION";
    case SaveError::read_only_disk:
      return "READ-ONLY DISK";
    case SaveError::not_a_file:
      return "NOT A FILE";
    case SaveError::disk_error:
      return "DISK ERROR";
    case SaveError::too_many_files:
      return "TOO MANY FILES OPEN";
    case SaveError::in_use:
      return "BL.TXT IN USE";
    case SaveError::text_after_end_mark:
      return "BL.TXT HAS TEXT AFTER AN END MARK";
    case SaveError::path_not_found:
      return "PATH NOT FOUND";
    case SaveError::write_error:
      break;
  }
  return "WRITE ERROR";
}

std::string banner_bytes(const BannerRows& rows, bool line_empty, int offset, bool separator) {
  std::string out;
  if (line_empty) return std::string(kLineEnd);
  const std::string indent(static_cast<std::size_t>(std::max(offset - 1, 0)), ' ');
  for (int r = 1; r <= 6; ++r) {
    const std::string& row = rows[r];
    if (is_blank_row(row)) continue;
    out += indent;
    out += row;
    out += kLineEnd;
  }
  if (separator) {
    if (is_blank_row(rows[6])) out += indent;
    out += kLineEnd;
  }
  return out;
}

std::string banner_bytes(const BannerState& state) {
  return banner_bytes(state.banner_rows, state.line_text.empty(), state.offset,
                      state.blank_line_mode != BlankLine::up);
}

SaveError append_to_file(const std::filesystem::path& path, std::string_view bytes, const LockWait& wait,
                         LaterSync* later) {
  OpenedFile opened;
  core::UniqueFd file;
  for (int attempt = 0;; ++attempt) {
    opened = open_output(path);
    file = core::UniqueFd(opened.fd);
    if (!file.is_open()) return error_of(errno);
    struct stat kind{};
    if (::fstat(file.get(), &kind) != 0) return error_of(errno);
    if (!S_ISREG(kind.st_mode)) return SaveError::not_a_file;
    const Locked locked = lock_whole_file(file.get(), wait);
    if (locked == Locked::busy) return SaveError::in_use;
    if (locked == Locked::failed) return error_of(errno);
    if (still_named(file.get(), path)) break;
    if (attempt == 3) return SaveError::in_use;
  }
  // From here to the end the lock is held: the closing of `file` releases it.
  struct stat info{};
  if (::fstat(file.get(), &info) != 0) return error_of(errno);

  const off_t old_length = info.st_size;
  const off_t tail_at = old_length - std::min(old_length, kMarkerReach);
  std::string tail(static_cast<std::size_t>(old_length - tail_at), '\0');
  if (!core::read_all_at(file.get(), tail, tail_at)) return error_of(errno);
  const std::optional<std::size_t> marker = marker_start(tail);
  if (!marker) return SaveError::text_after_end_mark;
  const std::size_t overwrite_from = *marker;
  const off_t write_at = tail_at + static_cast<off_t>(overwrite_from);

  // A file size limit must end the save with a reason, not end the program.
  const core::ScopedSignalAction size_limit_guard({SIGXFSZ}, SIG_IGN);
  if (bytes.empty()) return SaveError::none;
  // What stood from the mark on was only filler: the file ends where the new text does.
  const off_t new_length = write_at + static_cast<off_t>(bytes.size());
  if (core::write_all_at(file.get(), bytes, write_at) &&
      (new_length >= old_length || ::ftruncate(file.get(), new_length) == 0) &&
      (later || ::fsync(file.get()) == 0)) {
    if (later) later->keep(std::move(file));
    return SaveError::none;
  }
  const int error = errno;
  // Back to the file as it was: its former length and its end markers.
  if (::ftruncate(file.get(), old_length) == 0) {
    core::write_all_at(file.get(), std::string_view(tail).substr(overwrite_from), write_at);
    ::fsync(file.get());
  }
  if (opened.created) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return error_of(error);
}

void LaterSync::keep(core::UniqueFd file) {
  struct stat info{};
  if (::fstat(file.get(), &info) != 0) {
    ::fsync(file.get());  // not told apart from the others: synced at once
    return;
  }
  for (const Kept& kept : files_)
    if (kept.device == info.st_dev && kept.inode == info.st_ino) return;
  // Let go of the lock now, not at the sync: other savers wait for no batch.
  struct flock unlock{};
  unlock.l_type = F_UNLCK;
  unlock.l_whence = SEEK_SET;
  ::fcntl(file.get(), F_OFD_SETLK, &unlock);
  files_.push_back({std::move(file), info.st_dev, info.st_ino});
}

SaveError LaterSync::sync() {
  int error = 0;
  for (Kept& kept : files_)
    if (::fsync(kept.file.get()) != 0 && error == 0) error = errno;
  files_.clear();
  return error == 0 ? SaveError::none : error_of(error);
}

// The user's file under whatever case its name was given.
std::filesystem::path output_path() {
  return core::find_file_nocase(kOutputFile).value_or(kOutputFile);
}

SaveError append_banner(BannerState& state) {
  const std::filesystem::path path = output_path();
  const SaveError error = append_to_file(path, banner_bytes(state));
  if (error == SaveError::none) state.blank_line_mode = BlankLine::down;
  return error;
}

}  // namespace banner
