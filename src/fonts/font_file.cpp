// Telling a font file's kind from its first bytes and streaming a FIGlet or
// TOIlet font through the unpacking into the reader. A FIGlet font may have
// to be read twice (UTF-8 first, then Latin-1): the stream starts again from
// the file's beginning, or from the bytes in hand when they are all of it.
#include "fonts/font_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "core/posix_io.hpp"
#include "core/unique_fd.hpp"
#include "fonts/fig_reader.hpp"
#include "fonts/unpack.hpp"

namespace fonts {
namespace {

constexpr std::size_t kChunk = std::size_t{64} << 10;

FontFile refused(std::string problem) {
  FontFile file;
  file.problem = std::move(problem);
  return file;
}

// The kind the first bytes say, or none.
FontKind kind_of(std::string_view head) {
  // A byte-order mark is no part of a FIGlet or TOIlet font's signature.
  if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
  if (head.starts_with("flf2a") || head.starts_with("tlf2a")) return FontKind::fig;
  // Our fonts' rows are quoted fields, so the first field opens with a quotation mark.
  const std::size_t first = head.find_first_not_of(' ');
  if (first != std::string_view::npos && head[first] == '"') return FontKind::dat;
  return FontKind::none;
}

}  // namespace

FontFile read_font_file(const std::filesystem::path& path, std::u32string_view wanted) {
  const core::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.is_open()) return refused(std::strerror(errno));
  struct stat info{};
  if (::fstat(fd.get(), &info) != 0) return refused(std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return refused("a folder, not a file");
  if (!S_ISREG(info.st_mode)) return refused("not a regular file");

  // A file smaller than a chunk, as fonts mostly are, comes whole in one read
  // into room of its own size; the byte past its size tells if it has grown.
  const auto size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
  std::string buffer(static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, size + 1)), '\0');
  const ssize_t got = core::read_some(fd.get(), buffer.data(), buffer.size());
  if (got < 0) return refused(std::strerror(errno));
  if (got == 0) return refused("empty");
  const bool whole = static_cast<std::uint64_t>(got) == size && static_cast<std::size_t>(got) < buffer.size();
  buffer.resize(static_cast<std::size_t>(got));
  const std::string_view head(buffer);
  const Container container = container_of(head);
  FontFile file;
  file.kind = container == Container::none ? kind_of(head) : FontKind::fig;
  if (file.kind == FontKind::dat) {
    if (whole) file.dat = std::move(buffer);
    return file;
  }
  if (file.kind == FontKind::none) return refused("of no font kind");
  if (container == Container::none && size > kLargestUnpacked)
    return refused(unpack_problem(Unpacked::too_large));

  // Each run of the stream takes the file from its start: from the bytes in
  // hand when they are the whole file, else read again in chunks.
  int read_error = 0;
  FigResult read = read_fig_font(
      [&](const ByteSink& sink) {
        if (whole) {
          bool given = false;
          const ByteSource source = [&]() -> std::string_view {
            return std::exchange(given, true) ? std::string_view() : std::string_view(buffer);
          };
          return unpack(container, source, sink);
        }
        if (::lseek(fd.get(), 0, SEEK_SET) != 0) {
          read_error = errno;
          return Unpacked::damaged;
        }
        buffer.resize(kChunk);
        const ByteSource source = [&]() -> std::string_view {
          const ssize_t n = core::read_some(fd.get(), buffer.data(), buffer.size());
          if (n < 0) read_error = errno;
          return std::string_view(buffer.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
        };
        return unpack(container, source, sink);
      },
      wanted);
  if (read_error != 0) return refused(std::strerror(read_error));
  if (!read.font) {
    if (container != Container::none && read.problem == "no flf2a or tlf2a header")
      return refused("compressed, but no FIGlet or TOIlet font");
    file.problem = std::move(read.problem);
    return file;
  }
  file.fig = std::move(read.font);
  file.fig_ink = read.ink;
  return file;
}

std::optional<int> fig_font_height(const std::filesystem::path& path) {
  const core::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat info{};
  if (!fd.is_open() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  constexpr std::size_t kHead = 4096;  // a header line, or a container's first deflated block
  std::string buffer(kHead, '\0');
  const ByteSource source = [&]() -> std::string_view {
    const ssize_t n = core::read_some(fd.get(), buffer.data(), buffer.size());
    return std::string_view(buffer.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
  };
  std::string line;
  bool ended = false;
  const ByteSink sink = [&](std::string_view piece) {
    const std::size_t lf = piece.find('\n');
    line.append(piece.substr(0, std::min(lf, kHead - std::min(kHead, line.size()))));
    ended = lf != std::string_view::npos || line.size() >= kHead;
    return !ended;
  };
  const ssize_t got = core::read_some(fd.get(), buffer.data(), buffer.size());
  if (got <= 0) return std::nullopt;
  buffer.resize(static_cast<std::size_t>(got));
  const Container container = container_of(buffer);
  bool given = false;
  const ByteSource rest = [&]() -> std::string_view {
    if (!std::exchange(given, true)) return buffer;
    return source();
  };
  unpack(container, rest, sink);
  for (const bool latin1 : {false, true}) {
    FigReader reader(latin1);
    reader.feed(line + "\n");
    if (const auto height = reader.header_height()) return height;
  }
  return std::nullopt;
}

}  // namespace fonts
