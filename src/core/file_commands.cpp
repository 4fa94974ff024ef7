// The file commands of the command line. REN never replaces a file that is
// there already, as the interpreter refused to; TYPE shows a file through the
// screen's printing rules, so it wraps and scrolls as it did on the PC.
#include "core/file_commands.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/ascii.hpp"
#include "core/folder_lookup.hpp"
#include "core/posix_io.hpp"
#include "core/terminal.hpp"
#include "core/text_screen.hpp"
#include "core/unique_fd.hpp"

namespace core {

namespace {

namespace fs = std::filesystem;

// The interpreter's messages.
constexpr std::string_view kFileNotFound = "File not found";
constexpr std::string_view kDuplicateOrNotFound = "Duplicate file name or file not found";
constexpr std::string_view kParameterMissing = "Required parameter missing";
constexpr std::string_view kTooManyParameters = "Too many parameters";
constexpr std::string_view kInvalidNumberOfParameters = "Invalid number of parameters";
constexpr std::string_view kAccessDenied = "Access denied";

constexpr char kEndOfFile = 26;
constexpr int kTabWidth = 8;

// Only a name in the current directory: no folders, drives or wildcards.
bool is_plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:*?") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

enum class Kind { any, not_directory, regular };

bool has_kind(const fs::directory_entry& entry, Kind kind) {
  std::error_code ec;
  switch (kind) {
    case Kind::any:
      return true;
    case Kind::not_directory:
      return !entry.is_directory(ec);
    case Kind::regular:
      return entry.is_regular_file(ec);
  }
  return false;
}

// The entry of the current directory that the name means.
std::optional<std::string> find_entry(std::string_view name, Kind kind) {
  if (!is_plain_name(name)) return std::nullopt;
  return find_nocase_in(".", name,
                        [kind](const fs::directory_entry& entry) { return has_kind(entry, kind); });
}

bool access_denied(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

void del(const std::vector<std::string>& words, TextScreen& screen) {
  if (words.size() < 2) return screen.print_line(kParameterMissing);
  if (words.size() > 2) return screen.print_line(kTooManyParameters);
  const auto file = find_entry(words[1], Kind::not_directory);
  if (!file) return screen.print_line(kFileNotFound);
  if (::unlink(file->c_str()) != 0) screen.print_line(access_denied(errno) ? kAccessDenied : kFileNotFound);
}

// Renames without ever replacing: the kernel's no-replace rename, else a hard
// link (which fails on an existing name) and unlink, else a plain rename just
// after the check, on file systems that have neither.
int rename_no_replace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP) return errno;
  struct stat st{};
  if (::lstat(to.c_str(), &st) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void ren(const std::vector<std::string>& words, TextScreen& screen) {
  if (words.size() != 3) return screen.print_line(kInvalidNumberOfParameters);
  const auto from = find_entry(words[1], Kind::not_directory);
  // Any entry spelt like the new name counts as taken, whatever its case.
  if (!from || !is_plain_name(words[2]) || find_entry(words[2], Kind::any))
    return screen.print_line(kDuplicateOrNotFound);
  const int error = rename_no_replace(*from, words[2]);
  if (error != 0) screen.print_line(access_denied(error) ? kAccessDenied : kDuplicateOrNotFound);
}

// Shows file bytes as the console did: CR LF (or a lone LF) ends the line, a
// lone CR goes back to column 1, TAB moves to the next multiple of 8, BS one
// column back, BEL beeps; every other byte shows as its glyph.
class TypeOutput {
 public:
  TypeOutput(TextScreen& screen, Terminal& terminal) : screen_(screen), terminal_(terminal) {}

  // False once the end-of-file byte was met.
  bool show(std::string_view bytes) {
    for (const char c : bytes) {
      if (c == kEndOfFile) {
        finish();
        return false;
      }
      if (after_cr_) {
        after_cr_ = false;
        if (c == '\n') {
          screen_.end_line();
          continue;
        }
        carriage_return();
      }
      show_byte(c);
    }
    return true;
  }

  void finish() {
    if (after_cr_) carriage_return();
    after_cr_ = false;
  }

 private:
  void show_byte(char c) {
    switch (c) {
      case '\r':
        after_cr_ = true;
        break;
      case '\n':
        screen_.end_line();
        break;
      case '\t': {
        const int column = screen_.raw_cursor_column();
        const int blanks = column > kColumns ? kTabWidth : kTabWidth - (column - 1) % kTabWidth;
        for (int i = 0; i < blanks; ++i) screen_.print_text(" ");
        break;
      }
      case '\a':
        terminal_.beep();
        break;
      case '\b':
        if (screen_.raw_cursor_column() > 1)
          screen_.move_cursor(std::nullopt, screen_.raw_cursor_column() - 1);
        break;
      default:
        screen_.print_text(std::string_view(&c, 1));
    }
  }

  void carriage_return() { screen_.move_cursor(std::nullopt, 1); }

  TextScreen& screen_;
  Terminal& terminal_;
  bool after_cr_ = false;
};

// Closes the file on every way out.
void type(const std::vector<std::string>& words, TextScreen& screen, Terminal& terminal) {
  if (words.size() < 2) return screen.print_line(kParameterMissing);
  if (words.size() > 2) return screen.print_line(kTooManyParameters);
  const auto file = find_entry(words[1], Kind::regular);
  if (!file) return screen.print_line(kFileNotFound);
  const UniqueFd in(::open(file->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!in.is_open()) return screen.print_line(access_denied(errno) ? kAccessDenied : kFileNotFound);
  TypeOutput out(screen, terminal);
  std::array<char, std::size_t{64} * 1024> buffer;
  read_chunks(in.get(), buffer, [&out](std::string_view got) { return out.show(got); });
  out.finish();
}

}  // namespace

bool run_file_command(const std::vector<std::string>& words, TextScreen& screen, Terminal& terminal) {
  if (words.empty()) return false;
  const std::string command = ascii_upper(words[0]);
  if (command == "DEL" || command == "ERASE") {
    del(words, screen);
  } else if (command == "REN" || command == "RENAME") {
    ren(words, screen);
  } else if (command == "TYPE") {
    type(words, screen, terminal);
  } else {
    return false;
  }
  return true;
}

}  // namespace core
