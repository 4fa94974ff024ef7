// Reading standard input line by line in large chunks, and the per-character
// rules for what of a line reaches the font.
#include "cli/input.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/ascii.hpp"
#include "core/cp437.hpp"
#include "core/printable.hpp"
#include "core/utf8.hpp"

namespace cli {
namespace {

constexpr char32_t kTab = '\t';
// With kLastC1 this bounds the second range of control characters, U+007F to U+009F, both ends
// included; to_codes() leaves them out.
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1 = 0x9F;

// The message is an argument and not the format, so a % in a font's name is printed as it is.
void warn(const std::string& message) {
  std::fprintf(stderr, "bannerly: %s\n", core::printable(message).c_str());
}

// At least four hex digits: 7 gives U+0007, 0x1F600 gives U+1F600. Eight digits, the most a
// char32_t needs, still fit the buffer.
std::string code_point(char32_t ch) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
  return text;
}

}  // namespace

std::string shown(char32_t ch) {
  std::string out;
  core::append_utf8(out, ch);
  return out;
}

// Refills the buffer from its start, so call it only when pos_ has reached end_, or unread bytes
// are lost. True means at least one new byte. Once false it stays false, after an error too,
// because at_end_ is kept.
bool LineReader::fill() {
  if (at_end_) return false;
  if (before_read) before_read();
  const auto stopped = [this] { return stop_reading && stop_reading(); };
  for (;;) {
    if (stopped()) break;
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      pos_ = 0;
      end_ = static_cast<std::size_t>(got);
      return true;
    }
    // An interrupted read goes round again through the stop test, so a signal handler's request to
    // stop can end the input here.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && !stopped()) error_ = errno;
    break;
  }
  at_end_ = true;
  return false;
}

// The text returned is a view of line_, good only until the next call. An empty line is still a
// line: `any` is set once a byte is there, even if it is just the LF. Do not switch here from
// next_piece() in mid-line, as held_ is not looked at.
std::optional<LineReader::Line> LineReader::next() {
  line_.clear();
  bool too_long = false, any = false, ended = false;
  for (;;) {
    if (pos_ == end_ && !fill()) {
      if (!any) return std::nullopt;
      break;
    }
    any = true;
    const char* start = buffer_.data() + pos_;
    const void* lf = std::memchr(start, '\n', end_ - pos_);
    const std::size_t take =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : end_ - pos_;
    // A line too long is read through but not kept.
    if (!too_long && line_.size() + take <= kLongestLine + 1)
      line_.append(start, take);
    else
      too_long = true;
    pos_ += take;
    if (lf) {
      ++pos_;
      ended = true;
      break;
    }
  }
  // The CR goes before the length is judged, which is why one byte more than kLongestLine is kept:
  // 4096 bytes and a CR pass, 4097 other bytes are too long.
  if (!too_long && !line_.empty() && line_.back() == '\r') line_.pop_back();
  if (line_.size() > kLongestLine) too_long = true;
  if (too_long) line_.clear();
  return Line{line_, too_long, ended};
}

namespace {

// Where the bytes that may still grow into a whole character (or a CR that
// may precede an LF) begin at the end of `text`: text.size() when none do.
std::size_t unfinished_tail(std::string_view text) {
  std::size_t at = text.size();
  if (at > 0 && text[at - 1] == '\r') return at - 1;
  // A character is at most four bytes: its lead is among the last three.
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    // For a text ending in E2 82, the first two bytes of a three-byte character, the lead is found
    // two bytes back and both are held for the next piece.
    const std::size_t lead = text.size() - back;
    if (core::next_code_point(text, lead).status == core::Utf8Status::incomplete) return lead;
  }
  return at;
}

}  // namespace

// Starts with the bytes held back last time; the swap also ends the life of the view returned
// before.
std::optional<LineReader::Piece> LineReader::next_piece() {
  line_.swap(held_);
  held_.clear();
  const bool first = !in_line_;
  for (;;) {
    if (pos_ == end_ && !fill()) {
      // If pieces of this line were already handed on, an empty last piece is returned instead, so
      // the caller still learns that the line ended.
      if (first && line_.empty()) return std::nullopt;
      if (!line_.empty() && line_.back() == '\r') line_.pop_back();
      in_line_ = false;
      return Piece{line_, first, true, false};
    }
    const char* start = buffer_.data() + pos_;
    const void* lf = std::memchr(start, '\n', end_ - pos_);
    const std::size_t take =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : end_ - pos_;
    line_.append(start, take);
    pos_ += take;
    if (lf) {
      ++pos_;
      // The CR may be one held back from the piece before; then this last piece can be empty.
      if (!line_.empty() && line_.back() == '\r') line_.pop_back();
      in_line_ = false;
      return Piece{line_, first, true, true};
    }
    if (line_.size() >= kChunk) {
      const std::size_t tail = unfinished_tail(line_);
      // Copy the tail before cutting it off. It is at most three bytes, so the piece handed on is
      // never empty.
      held_.assign(line_, tail);
      line_.resize(tail);
      in_line_ = true;
      return Piece{line_, first, false, false};
    }
  }
}

// One warning for each pair of character and font. A negative code arrives here as a huge
// char32_t, and the cast turns it back: 0xFFFFFFFB is shown as -5.
void Warnings::no_picture(char32_t ch, std::string_view font, bool boxed) {
  // A control file's code past Unicode is shown as the number it is.
  if (ch > 0x10FFFF) return no_code(static_cast<std::int32_t>(ch), font);
  if (no_picture_.emplace(ch, std::string(font)).second && !quiet_)
    warn("no picture for '" + shown(ch) + "' (" + code_point(ch) + ") in font " + std::string(font) +
         (boxed ? "; drawn as a box" : "; left out"));
}

// Remembered by code alone, so the same code in a second font gives no second warning.
void Warnings::no_code(long long code, std::string_view font) {
  if (no_code_.insert(code).second && !quiet_)
    warn("no picture for code " + std::to_string(code) + " in font " + std::string(font) + "; left out");
}

void Warnings::control(char32_t ch) {
  if (control_.insert(ch).second && !quiet_) warn("control character " + code_point(ch) + " left out");
}

void Warnings::too_wide(char32_t ch, int columns) {
  if (too_wide_.insert(ch).second && !quiet_)
    warn("'" + shown(ch) + "' is wider than " + std::to_string(columns) + " columns; left out");
}

std::string to_codes(std::string_view utf8, bool upper, const fonts::Font& font, std::string_view font_name,
                     Warnings& warnings) {
  std::string codes;
  // Enough for the whole line, as each character takes at least one byte and gives at most one
  // code.
  codes.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t ch;
    const auto byte = static_cast<unsigned char>(utf8[pos]);
    if (byte < 0x80) {
      ch = byte;
      ++pos;
    } else {
      ch = core::next_utf8(utf8, pos);
    }
    // This must come before the control test, which would otherwise leave the tab out with a
    // warning.
    if (ch == kTab) ch = ' ';
    if (ch < 0x20 || (ch >= kDelete && ch <= kLastC1)) {
      warnings.control(ch);
      continue;
    }
    // Done before the lookup, so a font with capitals only can still draw a-z. Letters past ASCII
    // keep their case.
    if (upper && ch < 0x80) ch = static_cast<unsigned char>(core::ascii_upper(static_cast<char>(ch)));
    // ASCII is its own code; others are looked up, so U+00E9 becomes 0x82. Having a code is not
    // enough: the font must also have a picture for it.
    const auto code =
        ch < 0x80 ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(ch)) : core::unicode_to_cp437(ch);
    if (!code || !font.has_picture[*code]) {
      warnings.no_picture(ch, font_name);
      continue;
    }
    codes += static_cast<char>(*code);
  }
  return codes;
}

}  // namespace cli
