// Spooling: O_TMPFILE where the file system has it, else a name from
// mkstemp removed as soon as the file is open. Writes gather in a buffer of
// kPiece bytes, and reading back goes through one of the same size; what
// never passes one piece stays in memory and makes no file.
#include "core/spool_file.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <span>
#include <vector>

#include "core/posix_io.hpp"

namespace core {
namespace {

constexpr std::size_t kPiece = std::size_t{1} << 16;

// A file without a name in `folder`, or -1 with errno set.
int unnamed_file(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  std::string pattern = folder + "/bannerly-spool-XXXXXX";
  const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (named >= 0) ::unlink(pattern.c_str());
  return named;
}

}  // namespace

void SpoolFile::open() {
  const char* tmpdir = ::getenv("TMPDIR");
  std::vector<std::string> folders;
  if (tmpdir && tmpdir[0] == '/') folders.emplace_back(tmpdir);
  folders.emplace_back("/tmp");
  int error = 0;
  for (const std::string& folder : folders) {
    fd_ = UniqueFd(unnamed_file(folder));
    if (fd_.is_open()) {
      folder_ = folder;
      return;
    }
    if (error == 0) error = errno;
  }
  throw SpoolError{error, folders.front()};
}

void SpoolFile::write(std::string_view bytes) {
  buffer_ += bytes;
  if (buffer_.size() >= kPiece) flush();
}

void SpoolFile::flush() {
  if (buffer_.empty()) return;
  if (!fd_.is_open()) open();
  if (!write_all_at(fd_.get(), buffer_, size_)) throw SpoolError{errno, folder_};
  size_ += static_cast<off_t>(buffer_.size());
  buffer_.clear();
}

void SpoolFile::read_back(const std::function<void(std::string_view)>& take) {
  if (!fd_.is_open()) {
    if (!buffer_.empty()) take(buffer_);
    return;
  }
  flush();
  std::string piece(kPiece, '\0');
  for (off_t at = 0; at < size_;) {
    const auto n = static_cast<std::size_t>(std::min<off_t>(size_ - at, static_cast<off_t>(kPiece)));
    if (!read_all_at(fd_.get(), std::span<char>(piece.data(), n), at)) throw SpoolError{errno, folder_};
    take(std::string_view(piece.data(), n));
    at += static_cast<off_t>(n);
  }
}

void SpoolFile::read_lines(const std::function<void(std::string_view)>& take) {
  std::string partial;
  read_back([&](std::string_view piece) {
    for (std::size_t lf; (lf = piece.find('\n')) != std::string_view::npos; piece.remove_prefix(lf + 1)) {
      if (partial.empty()) {
        take(piece.substr(0, lf));
      } else {
        partial += piece.substr(0, lf);
        take(partial);
        partial.clear();
      }
    }
    partial += piece;
  });
  if (!partial.empty()) take(partial);
}

}  // namespace core
