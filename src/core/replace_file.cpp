// The safe replacement of a whole file: links followed to what they name,
// mkstemp for the new file (created exclusively, so nothing planted in the
// folder is written through) and rename to put it in place at once.
#include "core/replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/posix_io.hpp"
#include "core/unique_fd.hpp"

namespace core {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel follows them

std::string failed(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

// The new file until it is renamed into place: closed and removed unless kept.
class PendingFile {
 public:
  explicit PendingFile(std::string path) : path_(std::move(path)) {
    fd_ = UniqueFd(::mkstemp(path_.data()));
    created_ = fd_.is_open();
  }
  ~PendingFile() {
    fd_.close();
    if (created_ && !kept_) ::unlink(path_.c_str());
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  bool created() const { return created_; }
  int fd() const { return fd_.get(); }
  const std::string& path() const { return path_; }
  bool close() { return fd_.close(); }
  void keep() { kept_ = true; }

 private:
  std::string path_;
  UniqueFd fd_;
  bool created_ = false;
  bool kept_ = false;
};

// What the name finally leads to, its links followed (a missing end included).
bool follow_links(std::filesystem::path& path, std::string& error) {
  for (int hops = 0;; ++hops) {
    struct stat link{};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return true;
    if (hops == kMaxLinks) {
      error = failed(path.string(), ELOOP);
      return false;
    }
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) {
      error = failed(path.string(), ec.value());
      return false;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
}

std::string write_in_place(const std::filesystem::path& path, std::string_view bytes) {
  const UniqueFd file(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (!file.is_open()) return failed("cannot open " + path.string(), errno);
  if (!write_all(file.get(), bytes)) return failed("cannot write " + path.string(), errno);
  return {};
}

std::string write_by_rename(const std::filesystem::path& path, std::string_view bytes,
                            std::string_view temp_prefix) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  PendingFile pending((folder / (std::string(temp_prefix) + "XXXXXX")).string());
  if (!pending.created()) return failed("cannot create a file in " + folder.string(), errno);
  if (!write_all(pending.fd(), bytes)) return failed("cannot write " + pending.path(), errno);
  // mkstemp makes the file private; the new file gets the usual mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(pending.fd(), 0666 & ~mask) != 0)
    return failed("cannot set the mode of " + pending.path(), errno);
  if (!pending.close()) return failed("cannot write " + pending.path(), errno);
  if (::rename(pending.path().c_str(), path.c_str()) != 0)
    return failed("cannot replace " + path.string(), errno);
  pending.keep();
  return {};
}

}  // namespace

std::string replace_file(const std::filesystem::path& target, std::string_view bytes,
                         std::string_view temp_prefix) {
  std::filesystem::path path = target;
  std::string error;
  if (!follow_links(path, error)) return error;
  struct stat kind{};
  if (::stat(path.c_str(), &kind) != 0) {
    if (errno != ENOENT) return failed(path.string(), errno);
    return write_by_rename(path, bytes, temp_prefix);
  }
  if (S_ISREG(kind.st_mode)) return write_by_rename(path, bytes, temp_prefix);
  if (S_ISCHR(kind.st_mode) || S_ISFIFO(kind.st_mode)) return write_in_place(path, bytes);
  const char* what = S_ISSOCK(kind.st_mode)  ? "a socket"
                     : S_ISBLK(kind.st_mode) ? "a block device"
                     : S_ISDIR(kind.st_mode) ? "a folder"
                                             : "something other than a file";
  return path.string() + " is " + what + ": not written";
}

}  // namespace core
