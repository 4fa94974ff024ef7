// Running the PNG painter on a pipe: the face writes the SVG document into
// it as it would to standard output; the painter reports its own failures
// on standard error, and its exit status says whether the file was written.
#include "cli/png.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/helper_program.hpp"

extern char** environ;

namespace cli {

PngPainter::PngPainter(const std::filesystem::path& file) {
  const auto painter = core::find_helper_program(kPngPainter);
  if (!painter) {
    problem_ = std::string("the PNG painter ") + kPngPainter + " is not installed beside bannerly";
    return;
  }
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    problem_ = std::string("cannot start the PNG painter: ") + std::strerror(errno);
    return;
  }
  const core::UniqueFd read_end(fds[0]);
  picture_ = core::UniqueFd(fds[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, read_end.get(), STDIN_FILENO);
  std::string program = painter->string(), target = file.string();
  std::vector<char*> argv = {program.data(), target.data(), nullptr};
  const int started = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) {
    pid_ = -1;
    picture_ = core::UniqueFd();
    problem_ = "cannot start " + program + ": " + std::strerror(started);
  }
}

PngPainter::~PngPainter() {
  if (pid_ > 0) finish();
}

std::string PngPainter::finish() {
  picture_ = core::UniqueFd();  // the end of the picture
  if (pid_ <= 0) return problem_;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  // The painter has said why on standard error.
  return WIFSIGNALED(status)
             ? std::string("the PNG painter was ended by SIG") + sigabbrev_np(WTERMSIG(status))
             : "the PNG painter could not write it";
}

}  // namespace cli
