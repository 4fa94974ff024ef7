// Standard output of the face: lines of code page 437 text written as UTF-8,
// as raw code page 437 or inside one HTML <pre> block, each line with the
// prefix, trailing blanks removed, LF-ended. Buffered; a broken pipe ends the
// run quietly (BrokenPipe), another write failure is an OutputError.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/options.hpp"

namespace cli {

struct BrokenPipe {};
struct OutputError {
  int error;
};

class Output {
 public:
  Output(int fd, Encoding encoding, const std::optional<std::string>& prefix_utf8);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // One line of code page 437 text.
  void line(std::string_view cp437);
  // One line of the face's own text, given in UTF-8 (headings).
  void text_line(std::string_view utf8);
  // One line of Unicode text, as FIGlet fonts draw beyond code page 437.
  // Control characters become '?', since they would act on the terminal;
  // with --cp437 so does a character that has no code there.
  void unicode_line(std::u32string_view cells);
  // The lines of bytes in the program's file format (CR LF, code page 437),
  // in pieces of any size, a line of any length written as it comes; false
  // once an end-of-file byte 26 has been met, after which nothing more is taken.
  bool saved_text(std::string_view bytes);
  // A last line of saved text without its line end.
  void end_saved_text();
  void flush();
  // Closes the HTML block and writes everything out.
  void finish();

 private:
  void begin();
  void put(std::string_view cp437);
  void put_unicode(std::u32string_view cells);
  void saved_piece(std::string_view text);
  void release_held();
  void end_saved_line();
  int fd_;
  Encoding encoding_;
  std::string prefix_;  // code page 437
  std::string prefix_blank_;
  std::u32string prefix_unicode_, prefix_unicode_blank_;
  bool begun_ = false, finished_ = false, saved_ended_ = false;
  // The saved-text line in progress: whether its prefix is written, and the
  // blanks and CR at its end, held back until more of the line follows (a
  // line's trailing blanks and the CR of its CR LF are not shown).
  bool saved_line_begun_ = false, held_cr_ = false;
  std::size_t held_blanks_ = 0;
  std::string buffer_;
};

// Writes text to a file descriptor as it is (help, version); BrokenPipe or OutputError on failure.
void write_all(int fd, std::string_view text);

}  // namespace cli
