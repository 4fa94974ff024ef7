// figlet's questions about itself answered in figlet's form, the terminal's
// width found as figlet's -t finds it, and control files found by name.
#include "cli/figlet_face.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "core/posix_io.hpp"
#include "core/unique_fd.hpp"
#include "fonts/font_folders.hpp"
#include "render/output.hpp"

namespace cli {
namespace {

using Path = std::filesystem::path;

// Control files are short; a longer file is no control file.
constexpr off_t kLargestControlFile = off_t{4} << 20;

// The width of the terminal on `fd`, if it is one.
std::optional<int> terminal_columns(int fd) {
  winsize size{};
  if (::isatty(fd) && ::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col >= kMinWidth) return size.ws_col;
  return std::nullopt;
}

// -t asks for the terminal's width even when standard output is a pipe:
// that of any standard stream on one, else of the controlling terminal.
std::optional<int> controlling_terminal_columns() {
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO, STDIN_FILENO})
    if (const auto columns = terminal_columns(fd)) return columns;
  const core::UniqueFd tty(::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
  return tty.is_open() ? terminal_columns(tty.get()) : std::nullopt;
}

// A regular file's text, or nullopt when it is none or cannot be read.
std::optional<std::string> read_small_file(const fonts::Path& path) {
  const core::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat info{};
  if (!fd.is_open() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_size > kLargestControlFile)
    return std::nullopt;
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = core::read_some(fd.get(), text.data() + got, text.size() - got);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  return text;
}

std::string folder_list(const std::vector<fonts::Path>& folders) {
  std::string list;
  for (const fonts::Path& f : folders) list += (list.empty() ? "" : ", ") + f.string();
  return list;
}

std::string figlet_version_text() {
  return std::string("bannerly ") + BANNERLY_VERSION +
         ": banner letters, with figlet's command line (FIGlet level " + std::to_string(kFigletLevel) +
         ")\nCopyright (C) 2026 the BANNERLY authors; fonts under their own notices\n"
         "Usage: bannerly [OPTION]... [TEXT]...; see bannerly --help\n";
}

}  // namespace

int output_width(const Options& o) {
  if (o.terminal_width)
    if (const auto columns = controlling_terminal_columns()) return *columns;
  if (o.width) return *o.width;
  return terminal_columns(STDOUT_FILENO).value_or(80);
}

int info_road(const Options& o) {
  std::string text;
  switch (*o.info) {
    case 0:
      text = figlet_version_text();
      break;
    case 1:
      text = std::to_string(kFigletLevel) + "\n";
      break;
    case 2:
      text = (o.dirs.empty() ? fonts::figlet_font_folder().string() : o.dirs.back()) + "\n";
      break;
    case 3: {
      std::string name = o.font.value_or(kFigletDefaultFont);
      if (name.ends_with(".flf")) name.resize(name.size() - 4);
      text = name + "\n";
      break;
    }
    case 4:
      text = std::to_string(output_width(o)) + "\n";
      break;
    case 5:
      text = "flf2 tlf2\n";
      break;
    default:
      break;  // any other code prints nothing, as figlet's does
  }
  render::write_all(STDOUT_FILENO, text);
  return 0;
}

std::string read_control_files(Options& o) {
  o.controls = fonts::ControlList();
  o.controls.set_deutsch(o.deutsch);
  for (const std::string& name : o.control_files) {
    std::vector<fonts::Path> candidates{fonts::Path(name)};
    if (name.find('/') == std::string::npos)
      for (const fonts::Path& folder : fonts::font_folders(o.dirs)) {
        candidates.push_back(folder / (name + ".flc"));
        if (name.ends_with(".flc")) candidates.push_back(folder / name);
      }
    std::optional<std::string> text;
    for (const fonts::Path& candidate : candidates) {
      text = read_small_file(candidate);
      if (text) break;
    }
    if (!text) {
      std::string message = "control file '" + name;
      message += "' not found as a path or as " + name;
      message += ".flc in: " + folder_list(fonts::font_folders(o.dirs));
      return message;
    }
    if (const std::string problem = o.controls.add(*text); !problem.empty()) {
      std::string message = "cannot read control file '" + name;
      message += "': " + problem;
      return message;
    }
  }
  return "";
}

}  // namespace cli
