// Appending the banner to BL.TXT: the bytes of one save, written in one go and
// flushed, or not at all; a trailing end-of-file marker is written over.
#include "banner/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string_view>

#include "core/unique_fd.hpp"
#include "fonts/font_loading.hpp"

namespace banner {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kEndOfFile = 26;      // Ctrl+Z
constexpr off_t kMarkerReach = 128;  // how far back from the end a marker is looked for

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
    default:
      return SaveError::write_error;
  }
}

// A file size limit must end the save with a reason, not end the program.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    saved_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
  }
  ~FileSizeSignalIgnored() {
    if (saved_) ::sigaction(SIGXFSZ, &previous_, nullptr);
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
  bool saved_ = false;
};

bool write_all(int fd, std::string_view bytes, off_t at) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    at += n;
  }
  return true;
}

bool read_all(int fd, std::string& bytes, off_t at) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Where in the tail writing starts: at the first of the bytes 26 that end the
// file, or after the tail when it does not end with one.
std::size_t marker_start(std::string_view tail) {
  std::size_t at = tail.size();
  while (at > 0 && tail[at - 1] == kEndOfFile) --at;
  return at;
}

struct OpenedFile {
  int fd = -1;
  bool created = false;
};

OpenedFile open_output(const std::filesystem::path& path) {
  constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOCTTY;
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

SaveError append_to_file(const std::filesystem::path& path, std::string_view bytes) {
  const OpenedFile opened = open_output(path);
  const core::UniqueFd file(opened.fd);
  if (!file.is_open()) return error_of(errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return error_of(errno);
  if (!S_ISREG(info.st_mode)) return SaveError::not_a_file;

  const off_t old_length = info.st_size;
  const off_t tail_at = old_length - std::min(old_length, kMarkerReach);
  std::string tail(static_cast<std::size_t>(old_length - tail_at), '\0');
  if (!read_all(file.get(), tail, tail_at)) return error_of(errno);
  const std::size_t overwrite_from = marker_start(tail);
  const off_t write_at = tail_at + static_cast<off_t>(overwrite_from);

  const FileSizeSignalIgnored size_limit_guard;
  if (bytes.empty() || (write_all(file.get(), bytes, write_at) && ::fsync(file.get()) == 0))
    return SaveError::none;
  const int error = errno;
  // Back to the file as it was: its former length and its end markers.
  if (::ftruncate(file.get(), old_length) == 0) {
    write_all(file.get(), std::string_view(tail).substr(overwrite_from), write_at);
    ::fsync(file.get());
  }
  if (opened.created) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return error_of(error);
}

SaveError append_banner(BannerState& state) {
  // The user's file under whatever case its name was given.
  const std::filesystem::path path = fonts::find_file_nocase(kOutputFile).value_or(kOutputFile);
  const SaveError error = append_to_file(path, banner_bytes(state));
  if (error == SaveError::none) state.blank_line_mode = BlankLine::down;
  return error;
}

}  // namespace banner
