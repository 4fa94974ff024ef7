// The field rule by which the catalog and the font data files are read: quoted
// fields keep their blanks, commas and line ends; unquoted ones run to a comma
// or CR, drop NULs and lone LFs, and are trimmed.
#include "fonts/field_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/posix_io.hpp"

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

}  // namespace

FieldReader::FieldReader(std::string bytes, std::size_t longest_field)
    : bytes_(std::move(bytes)), longest_(longest_field) {
  const std::size_t marker = bytes_.find(kEndOfFile);
  end_ = marker == std::string::npos ? bytes_.size() : marker;
}

FieldReader::FieldReader(core::UniqueFd file, std::size_t longest_field, std::size_t chunk)
    : ended_(false),
      file_(std::move(file)),
      longest_(longest_field),
      chunk_(std::max<std::size_t>(chunk, 1)) {}

std::optional<FieldReader> FieldReader::open(const std::filesystem::path& path, std::size_t longest_field,
                                             std::size_t chunk) {
  // Non-blocking so that a FIFO planted under a font's name cannot hang the
  // open; anything but a regular file is refused before it is read.
  core::UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) return std::nullopt;
  struct stat info{};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // A file smaller than a chunk is read whole at once, into no more room than
  // it needs (a page at least, in case it grows while it is read).
  constexpr off_t kLeastChunk = 4096;
  chunk = std::min(chunk, static_cast<std::size_t>(std::max(info.st_size + 1, kLeastChunk)));
  FieldReader reader(std::move(file), longest_field, chunk);
  // A file that cannot be read at all is refused here; later read errors end it.
  if (!reader.read_more() && reader.failed_) return std::nullopt;
  return reader;
}

// One more chunk of the file; false at its end. The first byte 26 is the end.
bool FieldReader::read_more() {
  if (ended_) return false;
  const std::size_t old_size = bytes_.size();
  bytes_.resize(old_size + chunk_);
  const ssize_t got = core::read_some(file_.get(), bytes_.data() + old_size, chunk_);
  bytes_.resize(old_size + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
  const std::size_t marker = got > 0 ? bytes_.find(kEndOfFile, old_size) : std::string::npos;
  if (got <= 0 || marker != std::string::npos) {
    failed_ = got < 0;
    ended_ = true;
    end_ = marker != std::string::npos ? marker : bytes_.size();
    file_ = core::UniqueFd();
  }
  return got > 0;
}

// Before more is read, what is read is let go, so that a field of any length
// costs at most a chunk or two.
bool FieldReader::read_on() {
  if (ended_) return false;
  forget_read();
  while (pos_ >= limit() && !ended_) read_more();
  return pos_ < limit();
}

// What is read is let go, but for the two bytes the rule looks back on.
void FieldReader::forget_read() {
  if (chunk_ == 0 || pos_ < 2 * chunk_) return;
  const std::size_t drop = pos_ - 2;
  bytes_.erase(0, drop);
  base_ += drop;
  pos_ -= drop;
  if (ended_) end_ -= drop;
}

// Appends to the field that begins at text[start], up to its longest.
void FieldReader::keep(std::string& text, std::size_t start, std::size_t from, std::size_t count) const {
  const std::size_t kept = text.size() - start;
  if (kept < longest_) text.append(bytes_.data() + from, std::min(count, longest_ - kept));
}

// A CR ends the field and takes a LF directly after it along.
void FieldReader::consume_line_end() {
  ++pos_;
  if (has_more() && bytes_[pos_] == kLf) ++pos_;
}

// A LF is "lone" when the byte before it is not a CR; lone LFs are dropped,
// and a CR right after one is dropped too instead of ending the field.
bool FieldReader::lone_lf_at(std::size_t i) const {
  return bytes_[i] == kLf && (base_ + i == 0 || bytes_[i - 1] != kCr);
}

// From the opening quotation mark: all up to the closing one, then blanks and
// the comma or line end after it.
void FieldReader::quoted_field(std::string& text) {
  const std::size_t start = text.size();
  ++pos_;
  while (has_more()) {
    const std::size_t stop_at = limit();
    const void* close = std::memchr(bytes_.data() + pos_, kQuote, stop_at - pos_);
    const std::size_t stop =
        close ? static_cast<std::size_t>(static_cast<const char*>(close) - bytes_.data()) : stop_at;
    keep(text, start, pos_, stop - pos_);
    pos_ = stop;
    if (close) {
      ++pos_;
      break;
    }
  }
  while (has_more() && bytes_[pos_] == kBlank) ++pos_;
  if (has_more()) {
    if (bytes_[pos_] == kComma)
      ++pos_;
    else if (bytes_[pos_] == kCr)
      consume_line_end();
  }
}

// Up to a comma or a CR, without NULs and lone LFs, trimmed.
void FieldReader::unquoted_field(std::string& text) {
  const std::size_t start = text.size();
  while (has_more()) {
    const char c = bytes_[pos_];
    if (c == kComma) {
      ++pos_;
      break;
    }
    if (c == kCr) {
      if (base_ + pos_ > 0 && lone_lf_at(pos_ - 1)) {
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
    // Plain bytes up to the next byte with a rule of its own, as far as they
    // are read, are taken at once.
    std::size_t run = pos_ + 1;
    for (const std::size_t stop = limit(); run < stop; ++run) {
      const char r = bytes_[run];
      if (r == kComma || r == kCr || r == kLf || r == kNul) break;
    }
    keep(text, start, pos_, run - pos_);
    pos_ = run;
  }

  constexpr char kLeading[] = {kBlank, kTab, kLf};
  const std::size_t first = text.find_first_not_of(std::string_view(kLeading, sizeof kLeading), start);
  if (first == std::string::npos) {
    text.resize(start);
    return;
  }
  text.resize(text.find_last_not_of(kBlank) + 1);
  text.erase(start, first - start);
}

bool FieldReader::append_field(std::string& text) {
  while (has_more() && bytes_[pos_] == kBlank) ++pos_;
  if (!has_more()) return false;
  if (bytes_[pos_] != kQuote) {
    unquoted_field(text);
    return true;
  }
  // A font's row as it mostly comes, in hand whole: quoted, then CR LF.
  const char* const data = bytes_.data();
  const std::size_t stop = limit();
  const void* close = std::memchr(data + pos_ + 1, kQuote, stop - pos_ - 1);
  const std::size_t after = close ? static_cast<std::size_t>(static_cast<const char*>(close) - data) + 1 : 0;
  if (close && after + 1 < stop && data[after] == kCr && data[after + 1] == kLf) {
    text.append(data + pos_ + 1, std::min(after - pos_ - 2, longest_));
    pos_ = after + 2;
    return true;
  }
  quoted_field(text);
  return true;
}

std::optional<std::string> FieldReader::read_field() {
  std::string text;
  if (!append_field(text)) return std::nullopt;
  return text;
}

}  // namespace fonts
