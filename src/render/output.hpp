// Standard output of the face: lines of code page 437 text written as UTF-8,
// as raw code page 437 or inside one HTML <pre> block, each line with the
// prefix, trailing blanks removed, LF-ended. Buffered; a broken pipe ends the
// run quietly (BrokenPipe), another write failure is an OutputError.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "banner/canvas.hpp"

namespace render {

// How the text of a line is written: UTF-8, code page 437 bytes, or HTML.
enum class Encoding { utf8, cp437, html };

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
  // One row of a banner cleaned before, without its trailing blanks; in
  // --cp437 a character without a code page 437 code is '?'.
  void cells_line(const banner::CanvasRow& row);
  // Every row of a banner, its control characters cleaned first.
  void banner(banner::Canvas& canvas);
  // Every row of a banner cleaned before.
  void cleaned_banner(const banner::Canvas& canvas);
  // Lines already in the output's form (coloured text, HTML spans, a picture).
  void ready_lines(std::string_view bytes);
  // The same, appended by `write` straight to the output's buffer.
  template <typename Write>
  void ready_lines_from(Write write) {
    if (!begun_) begin();
    write(buffer_);
    flush_when_full();
  }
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
  void flush_when_full();
  void put(std::string_view cp437);
  void saved_piece(std::string_view text);
  void release_held();
  void end_saved_line();
  int fd_;
  Encoding encoding_;
  std::string prefix_;  // code page 437
  std::string prefix_blank_;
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

}  // namespace render
