// The safe replacement of the catalog file: mkstemp creates the new file
// exclusively (so no link is followed), and rename puts it in place at once.
#include "replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace roster {
namespace {

std::string failed(std::string_view what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// The new file until it is renamed into place: closed and removed unless kept.
class PendingFile {
 public:
  explicit PendingFile(std::string path) : path_(std::move(path)) {
    fd_ = ::mkstemp(path_.data());
    created_ = fd_ >= 0;
  }
  ~PendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created_ && !kept_) ::unlink(path_.c_str());
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  bool created() const { return created_; }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  void keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool created_ = false;
  bool kept_ = false;
};

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

}  // namespace

std::string replace_file(const std::filesystem::path& target, std::string_view bytes) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  PendingFile pending((folder / ".roster-XXXXXX").string());
  if (!pending.created()) return failed("cannot create a file in " + folder.string());
  if (!write_all(pending.fd(), bytes)) return failed("cannot write " + pending.path());
  // mkstemp makes the file private; the catalog gets the usual mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(pending.fd(), 0666 & ~mask) != 0) return failed("cannot set the mode of " + pending.path());
  if (::fsync(pending.fd()) != 0) return failed("cannot write " + pending.path());
  if (!pending.close()) return failed("cannot write " + pending.path());
  if (::rename(pending.path().c_str(), target.c_str()) != 0)
    return failed("cannot replace " + target.string());
  pending.keep();
  return {};
}

}  // namespace roster
