// The text the face renders: lines read from standard input, and each line
// turned from UTF-8 into the code page 437 codes that have pictures in the
// font, with one warning for each distinct character left out.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/loaded_font.hpp"

namespace cli {

// The longest line held whole, where a line must be (a save, --fit); drawn
// on standard output, a line of any length is read in pieces.
inline constexpr std::size_t kLongestLine = 4096;  // bytes

// Lines of a file descriptor, LF-ended (a CR before the LF dropped): whole,
// a line longer than kLongestLine skipped and reported as too long; or in
// pieces of at most about kChunk bytes, each ending on a whole character.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd), buffer_(kChunk) {}
  struct Line {
    std::string_view text;
    bool too_long = false;
    bool ended = true;  // false for a last line without its LF
  };
  // The next line, or nullopt at the end (or on a read error, see error()).
  std::optional<Line> next();
  struct Piece {
    std::string_view text;
    bool first = true;  // a line begins with it
    bool last = true;   // the line ends with it
    bool ended = true;  // last, and an LF followed (false for a last line without one)
  };
  // The next piece of a line, or nullopt at the end (or on a read error).
  std::optional<Piece> next_piece();
  int error() const { return error_; }
  // Called before every read that may wait, so that output already made is shown.
  std::function<void()> before_read;
  // Asked before every read and after a failed one: true ends the input there, without an error.
  std::function<bool()> stop_reading;

 private:
  static constexpr std::size_t kChunk = 65536;
  bool fill();
  int fd_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0, end_ = 0;
  bool at_end_ = false;
  int error_ = 0;
  std::string line_;
  std::string held_;      // the start of a character, or a CR, that the next piece begins with
  bool in_line_ = false;  // pieces of a line were handed on, and its end was not
};

// Warnings, each given once; a quiet one gives none (trying fonts out).
class Warnings {
 public:
  explicit Warnings(bool quiet = false) : quiet_(quiet) {}
  // `boxed`: the character is drawn as a box instead (in our fonts).
  void no_picture(char32_t ch, std::string_view font, bool boxed = false);
  void control(char32_t ch);
  // A code of a control file's that no font can hold (past Unicode, or negative).
  void no_code(long long code, std::string_view font);
  void too_wide(char32_t ch, int columns);

 private:
  bool quiet_;
  std::set<std::pair<char32_t, std::string>> no_picture_;
  std::set<char32_t> control_, too_wide_;
  std::set<long long> no_code_;
};

// The codes of a UTF-8 line: tab as a blank, a-z upper-cased when asked,
// control characters and characters without a picture left out with a warning.
std::string to_codes(std::string_view utf8, bool upper, const fonts::Font& font, std::string_view font_name,
                     Warnings& warnings);

// The character a code stands for, as UTF-8 (for messages).
std::string shown(char32_t ch);

}  // namespace cli
