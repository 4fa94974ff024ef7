// The safe replacement of the catalog file: mkstemp creates the new file
// exclusively (so no link is followed), and rename puts it in place at once.
#include "replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/posix_io.hpp"
#include "core/unique_fd.hpp"

namespace roster {
namespace {

std::string failed(std::string_view what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// The new file until it is renamed into place: closed and removed unless kept.
class PendingFile {
 public:
  explicit PendingFile(std::string path) : path_(std::move(path)) {
    fd_ = core::UniqueFd(::mkstemp(path_.data()));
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
  core::UniqueFd fd_;
  bool created_ = false;
  bool kept_ = false;
};

}  // namespace

std::string replace_file(const std::string& target, std::string_view bytes) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  PendingFile pending(folder + "/.roster-XXXXXX");
  if (!pending.created()) return failed("cannot create a file in " + folder);
  if (!core::write_all(pending.fd(), bytes)) return failed("cannot write " + pending.path());
  // mkstemp makes the file private; the catalog gets the usual mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(pending.fd(), 0666 & ~mask) != 0) return failed("cannot set the mode of " + pending.path());
  if (!pending.close()) return failed("cannot write " + pending.path());
  if (::rename(pending.path().c_str(), target.c_str()) != 0) return failed("cannot replace " + target);
  pending.keep();
  return {};
}

}  // namespace roster
