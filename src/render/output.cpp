// Writing the face's output: one table turns each code page 437 byte into its
// UTF-8 form (with the HTML escapes where asked), built once on first use.
#include "render/output.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "core/cp437.hpp"
#include "core/posix_io.hpp"
#include "render/cells.hpp"
#include "render/forms/cell_text.hpp"
#include "render/forms/markup.hpp"

namespace render {
namespace {

// Inside the one <pre> block, & < > are all that must be entities.
constexpr forms::Escaped kEscaped = forms::Escaped::text;

constexpr std::size_t kFlushAt = 1 << 16;
constexpr char kEndOfFile = 26;

// The UTF-8 bytes of each code page 437 byte, without any allocation.
struct Encoded {
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<unsigned char, 256> length{};
  Encoded() {
    for (int c = 0; c < 256; ++c) {
      std::string utf8;
      core::append_utf8(utf8, core::cp437_to_unicode(static_cast<std::uint8_t>(c)));
      length[c] = static_cast<unsigned char>(utf8.size());
      std::copy(utf8.begin(), utf8.end(), bytes[c].begin());
    }
  }
};

const Encoded& encoded() {
  static const Encoded table;
  return table;
}

std::string_view without_trailing_blanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

Output::Output(int fd, Encoding encoding, const std::optional<std::string>& prefix_utf8)
    : fd_(fd), encoding_(encoding) {
  if (prefix_utf8) {
    prefix_ = core::cp437(*prefix_utf8);
    prefix_blank_ = std::string(without_trailing_blanks(prefix_));
  }
}

Output::~Output() {
  // Whatever is left goes out even on an early end; failures no longer matter here.
  try {
    flush();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a destructor has no one to tell
  }
}

void Output::begin() {
  begun_ = true;
  if (encoding_ == Encoding::html) buffer_ += "<pre>\n";
}

void Output::put(std::string_view cp437) {
  if (encoding_ == Encoding::cp437) {
    buffer_ += cp437;
    return;
  }
  // Converted a piece at a time into a small block, then appended at once;
  // the table is made when a byte first needs it.
  const bool html = encoding_ == Encoding::html;
  constexpr std::size_t kPiece = 128;
  char block[kPiece * 5];
  while (!cp437.empty()) {
    const std::size_t n = std::min(cp437.size(), kPiece);
    char* at = block;
    for (const char c : cp437.substr(0, n)) {
      const auto b = static_cast<unsigned char>(c);
      if (const std::string_view escape = html ? forms::entity(b, kEscaped) : ""; !escape.empty()) {
        at = std::copy(escape.begin(), escape.end(), at);
      } else if (b >= 0x20 && b < 0x7F) {
        *at++ = c;
      } else {
        const Encoded& table = encoded();
        at = std::copy_n(table.bytes[b].data(), table.length[b], at);
      }
    }
    buffer_.append(block, static_cast<std::size_t>(at - block));
    cp437.remove_prefix(n);
  }
}

void Output::line(std::string_view cp437) {
  if (!begun_) begin();
  cp437 = without_trailing_blanks(cp437);
  put(cp437.empty() ? prefix_blank_ : prefix_);
  put(cp437);
  buffer_ += '\n';
  if (buffer_.size() >= kFlushAt) flush();
}

void Output::text_line(std::string_view utf8) {
  line(core::cp437(utf8));
}

void Output::cells_line(const banner::CanvasRow& row) {
  if (!begun_) begin();
  std::size_t end = row.size();
  while (end > 0 && row[end - 1].ch == U' ') --end;
  put(end == 0 ? prefix_blank_ : prefix_);
  const bool html = encoding_ == Encoding::html;
  const bool cp437 = encoding_ == Encoding::cp437;
  // Encoded a piece at a time into a small block, then appended at once.
  constexpr std::size_t kPiece = 128;
  char block[kPiece * 5];
  for (std::size_t from = 0; from < end; from += kPiece) {
    char* at = block;
    for (std::size_t i = from; i < std::min(end, from + kPiece); ++i) {
      const char32_t c = row[i].ch;
      if (const std::string_view escape = html ? forms::entity(c, kEscaped) : ""; !escape.empty()) {
        at = std::copy(escape.begin(), escape.end(), at);
      } else if (c < 0x80) {
        *at++ = static_cast<char>(c);
      } else if (!cp437) {
        at = core::put_utf8(at, c);
      } else {
        buffer_.append(block, static_cast<std::size_t>(at - block));
        at = block;
        forms::put_char(buffer_, c, forms::Text::cp437);
      }
    }
    buffer_.append(block, static_cast<std::size_t>(at - block));
  }
  buffer_ += '\n';
  if (buffer_.size() >= kFlushAt) flush();
}

void Output::banner(banner::Canvas& canvas) {
  clean_controls(canvas);
  cleaned_banner(canvas);
}

void Output::cleaned_banner(const banner::Canvas& canvas) {
  for (const banner::CanvasRow& row : canvas.rows) cells_line(row);
}

void Output::ready_lines(std::string_view bytes) {
  if (!begun_) begin();
  buffer_ += bytes;
  flush_when_full();
}

void Output::flush_when_full() {
  if (buffer_.size() >= kFlushAt) flush();
}

bool Output::saved_text(std::string_view bytes) {
  if (saved_ended_) return false;
  const std::size_t marker = bytes.find(kEndOfFile);
  if (marker != std::string_view::npos) {
    bytes = bytes.substr(0, marker);
    saved_ended_ = true;
  }
  for (std::size_t lf; (lf = bytes.find('\n')) != std::string_view::npos; bytes.remove_prefix(lf + 1)) {
    saved_piece(bytes.substr(0, lf));
    end_saved_line();
  }
  saved_piece(bytes);
  return !saved_ended_;
}

void Output::saved_piece(std::string_view text) {
  while (!text.empty()) {
    // Whatever follows a CR makes it part of the line.
    if (held_cr_) release_held();
    const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
    held_blanks_ += blanks;
    text.remove_prefix(blanks);
    if (text.empty()) return;
    std::string_view ink = text.substr(0, text.find(' '));
    text.remove_prefix(ink.size());
    const bool ends_with_cr = ink.back() == '\r';
    if (ends_with_cr) ink.remove_suffix(1);
    if (!ink.empty()) {
      release_held();
      put(ink);
    }
    held_cr_ = ends_with_cr;
  }
}

// The held blanks and CR go out as part of the line, after its prefix.
void Output::release_held() {
  if (!saved_line_begun_) {
    if (!begun_) begin();
    put(prefix_);
    saved_line_begun_ = true;
  }
  constexpr std::string_view kBlanks = "                                                                ";
  for (; held_blanks_ > 0; held_blanks_ -= std::min(held_blanks_, kBlanks.size()))
    put(kBlanks.substr(0, std::min(held_blanks_, kBlanks.size())));
  if (held_cr_) put("\r");
  held_cr_ = false;
  if (buffer_.size() >= kFlushAt) flush();
}

void Output::end_saved_line() {
  if (!saved_line_begun_) {
    if (!begun_) begin();
    put(prefix_blank_);
  }
  buffer_ += '\n';
  saved_line_begun_ = held_cr_ = false;
  held_blanks_ = 0;
  if (buffer_.size() >= kFlushAt) flush();
}

void Output::end_saved_text() {
  if (saved_line_begun_ || held_blanks_ > 0 || held_cr_) end_saved_line();
}

void write_all(int fd, std::string_view text) {
  if (core::write_all(fd, text)) return;
  if (errno == EPIPE) throw BrokenPipe{};
  throw OutputError{errno};
}

void Output::flush() {
  if (buffer_.empty()) return;
  // Emptied however the write ends, so that after a failure the same bytes
  // are not tried again; the room is kept for the next ones.
  struct Emptied {
    std::string& buffer;
    ~Emptied() { buffer.clear(); }
  } emptied{buffer_};
  write_all(fd_, buffer_);
}

void Output::finish() {
  if (finished_) return;
  finished_ = true;
  if (!begun_) begin();
  if (encoding_ == Encoding::html) buffer_ += "</pre>\n";
  flush();
}

}  // namespace render
