// Writing the face's output: one table turns each code page 437 byte into its
// UTF-8 form (with the HTML escapes where asked), built once on first use.
#include "cli/output.hpp"

#include <unistd.h>

#include <array>
#include <cerrno>

#include "core/cp437.hpp"

namespace cli {
namespace {

// Each line loses its trailing blanks, gets its prefix, is encoded by put() and gathers in
// buffer_, which is written out at 65536 bytes or by flush(), finish() or the destructor.
// saved_text() cuts file bytes into such lines and carries an unfinished one over to its next
// call, so end_saved_text() has to follow the last piece. finish() comes last, as it closes the
// HTML block.
constexpr std::size_t kFlushAt = 1 << 16;
constexpr char kEndOfFile = 26;

struct Encoded {
  std::array<std::string, 256> utf8;
  std::array<std::string, 256> html;
  Encoded() {
    for (int c = 0; c < 256; ++c) {
      core::append_utf8(utf8[c], core::cp437_to_unicode(static_cast<std::uint8_t>(c)));
      // Copies utf8[c], so that entry has to be filled first.
      html[c] = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : utf8[c];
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
    // Used for empty lines, so that a prefix such as "> " leaves no blank at the line's end.
    prefix_blank_ = std::string(without_trailing_blanks(prefix_));
  }
  buffer_.reserve(kFlushAt + 4096);
}

Output::~Output() {
  // Whatever is left goes out even on an early end; failures no longer matter here.
  try {
    // Not finish(): an output given up early gets no closing </pre>.
    flush();
  } catch (...) {
  }
}

void Output::begin() {
  begun_ = true;
  if (encoding_ == Encoding::html) buffer_ += "<pre>\n";
}

void Output::put(std::string_view cp437) {
  switch (encoding_) {
    case Encoding::cp437:
      buffer_ += cp437;
      return;
    case Encoding::utf8: {
      const auto& table = encoded().utf8;
      for (const char c : cp437) {
        const auto b = static_cast<unsigned char>(c);
        // Printable ASCII is the same in both encodings; control bytes, 127 and the upper half go
        // through the table.
        if (b >= 0x20 && b < 0x7F)
          buffer_ += c;
        else
          buffer_ += table[b];
      }
      return;
    }
    case Encoding::html: {
      const auto& table = encoded().html;
      for (const char c : cp437) buffer_ += table[static_cast<unsigned char>(c)];
      return;
    }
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

bool Output::saved_text(std::string_view bytes) {
  if (saved_ended_) return false;
  const std::size_t marker = bytes.find(kEndOfFile);
  // Bytes before the marker still count, and an unfinished line among them waits in pending_ for
  // end_saved_text().
  if (marker != std::string_view::npos) {
    bytes = bytes.substr(0, marker);
    saved_ended_ = true;
  }
  for (;;) {
    const std::size_t lf = bytes.find('\n');
    if (lf == std::string_view::npos) break;
    std::string_view text = bytes.substr(0, lf);
    // A line split between calls is joined here: "AB\r" then "\nC" gives the line "AB" and leaves
    // "C" pending. The CR is dropped only after joining, since it may have come with the earlier
    // piece.
    if (!pending_.empty()) {
      pending_ += text;
      text = pending_;
    }
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    line(text);
    pending_.clear();
    bytes.remove_prefix(lf + 1);
  }
  pending_ += bytes;
  return !saved_ended_;
}

void Output::end_saved_text() {
  if (!pending_.empty()) {
    std::string_view text = pending_;
    if (text.back() == '\r') text.remove_suffix(1);
    line(text);
    pending_.clear();
  }
}

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (errno == EPIPE) throw BrokenPipe{};
      throw OutputError{errno};
    }
    // write() may take only part of the text; the loop goes on with the rest.
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

void Output::flush() {
  // Emptied first: after a failure the same bytes are not tried again.
  const std::string bytes = std::move(buffer_);
  buffer_.clear();
  buffer_.reserve(kFlushAt + 4096);
  write_all(fd_, bytes);
}

void Output::finish() {
  if (finished_) return;
  // Set before flush(), so that a second call adds no second </pre> even if the write throws.
  finished_ = true;
  if (!begun_) begin();
  if (encoding_ == Encoding::html) buffer_ += "</pre>\n";
  flush();
}

}  // namespace cli
