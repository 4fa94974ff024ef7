// The field rule by which the catalog and the font data files are read: quoted
// fields keep their blanks, commas and line ends; unquoted ones run to a comma
// or CR, drop NULs and lone LFs, and are trimmed.
#include "fonts/field_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/unique_fd.hpp"

namespace fonts {
namespace {

constexpr char kBlank = ' ';
constexpr char kTab = '\t';
constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kNul = '\0';
constexpr char kEndOfFile = 26;

// The whole content of an open regular file; nullopt on a read error.
std::optional<std::string> read_all(int fd, off_t size_hint) {
  std::string bytes;
  if (size_hint > 0) bytes.reserve(static_cast<std::size_t>(size_hint));
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) return bytes;
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace

FieldReader::FieldReader(std::string bytes) : bytes_(std::move(bytes)) {
  const std::size_t marker = bytes_.find(kEndOfFile);
  end_ = marker == std::string::npos ? bytes_.size() : marker;
}

std::optional<FieldReader> FieldReader::open(const std::filesystem::path& path) {
  // Non-blocking so that a FIFO planted under a font's name cannot hang the
  // open; anything but a regular file is refused before it is read.
  core::UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  auto bytes = read_all(file.get(), info.st_size);
  if (!bytes) return std::nullopt;
  return FieldReader(std::move(*bytes));
}

std::optional<std::string> FieldReader::read_field() {
  const char* const data = bytes_.data();
  while (pos_ < end_ && data[pos_] == kBlank) ++pos_;
  if (pos_ >= end_) return std::nullopt;

  // A CR ends the field and takes a LF directly after it along.
  const auto consume_line_end = [&] {
    ++pos_;
    if (pos_ < end_ && data[pos_] == kLf) ++pos_;
  };

  if (data[pos_] == kQuote) {
    const std::size_t start = pos_ + 1;
    const void* close = start < end_ ? std::memchr(data + start, kQuote, end_ - start) : nullptr;
    const std::size_t stop = close ? static_cast<std::size_t>(static_cast<const char*>(close) - data) : end_;
    std::string text(data + start, stop - start);
    pos_ = close ? stop + 1 : end_;
    while (pos_ < end_ && data[pos_] == kBlank) ++pos_;
    if (pos_ < end_) {
      if (data[pos_] == kComma)
        ++pos_;
      else if (data[pos_] == kCr)
        consume_line_end();
    }
    return text;
  }

  // A LF is "lone" when the byte before it is not a CR; lone LFs are dropped,
  // and a CR right after one is dropped too instead of ending the field.
  const auto lone_lf_at = [&](std::size_t i) { return data[i] == kLf && (i == 0 || data[i - 1] != kCr); };
  std::string text;
  while (pos_ < end_) {
    const char c = data[pos_];
    if (c == kComma) {
      ++pos_;
      break;
    }
    if (c == kCr) {
      if (pos_ > 0 && lone_lf_at(pos_ - 1)) {
        ++pos_;
        continue;
      }
      consume_line_end();
      break;
    }
    if (c == kNul || (c == kLf && lone_lf_at(pos_))) {
      ++pos_;
      continue;
    }
    // Plain bytes up to the next byte with a rule of its own are copied at once.
    std::size_t run = pos_ + 1;
    while (run < end_) {
      const char r = data[run];
      if (r == kComma || r == kCr || r == kLf || r == kNul) break;
      ++run;
    }
    text.append(data + pos_, run - pos_);
    pos_ = run;
  }

  constexpr char kLeading[] = {kBlank, kTab, kLf};
  const std::size_t first = text.find_first_not_of(std::string_view(kLeading, sizeof kLeading));
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(kBlank);
  return text.substr(first, last + 1 - first);
}

}  // namespace fonts
