// Reading FIGlet (.flf) and TOIlet (.tlf) fonts into a FigFont: the header,
// the comment lines, the 102 required characters in their fixed order, then
// the code-tagged ones. TOIlet fonts are UTF-8; a FIGlet font is UTF-8 when
// all of it is valid UTF-8 holding some multi-byte character, else Latin-1.
// The bytes are taken a piece at a time as they stream in, so a font is never
// held twice, and what its pictures may take in memory is capped.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fonts/fig_font.hpp"
#include "fonts/unpack.hpp"

namespace fonts {

// Taller fonts are refused: no font has reason to be, and each row costs.
inline constexpr int kTallestFigFont = 1000;
// What a font's pictures and comments may take in memory.
inline constexpr std::size_t kLargestPictures = std::size_t{4} << 20;

struct FigResult {
  std::optional<FigFont> font;
  std::string problem;  // why there is no font, in a few words
  bool ink = false;     // some picture of the font, kept or not, has a visible cell
};

// The reader itself, fed the font's bytes in order.
class FigReader {
 public:
  // latin1: a FIGlet font is read as Latin-1 without trying UTF-8 first.
  // wanted (in order): only these characters' pictures are made; the others
  // are counted past, and decoded only until some picture shows ink.
  explicit FigReader(bool latin1 = false, std::u32string_view wanted = {})
      : latin1_(latin1), wanted_(wanted) {}
  // Takes the next piece; false once the reader needs no more (the font is
  // refused, or it turned out not to be UTF-8 and must be read again).
  bool feed(std::string_view bytes);
  // After the last piece.
  FigResult finish();
  // The height of a header read whole, once the reader is past it.
  std::optional<int> header_height() const {
    if (stage_ == Stage::header || !problem_.empty()) return std::nullopt;
    return font_.height;
  }
  // A FIGlet font read as UTF-8 met a byte that is not: read it again as Latin-1.
  bool needs_latin1() const { return not_utf8_; }

 private:
  enum class Stage { header, comments, required, tag, rows, skipped_rows, done };
  void take_line(std::string_view line);
  void header(std::string_view line);
  void glyph_row(std::string_view line);
  void start_glyph();
  void tag(std::string_view line);
  void end_glyph();
  void refuse(std::string problem);
  void decode(std::string_view line, std::u32string& out) const;
  bool valid_utf8(std::string_view line) const;

  bool latin1_;
  std::u32string wanted_;  // empty: every character
  bool utf8_ = false;      // how the lines are decoded, once the header is read
  bool guessing_ = false;  // a FIGlet font read as UTF-8 until a line is not
  bool not_utf8_ = false;
  Stage stage_ = Stage::header;
  std::string line_;       // the line being collected
  bool line_cut_ = false;  // it was too long to keep whole
  FigFont font_;
  std::string problem_;
  char32_t hardblank_ = 0;
  int comments_left_ = 0;
  std::size_t comment_bytes_ = 0;
  int required_ = 0;  // required characters read so far
  char32_t code_ = 0;
  int rows_left_ = 0;
  int glyph_rows_ = 0;   // rows of the character being read so far
  bool keeping_ = true;  // its picture is made
  bool ink_ = false;
  FigGlyph glyph_;      // the character being read; its room is kept for the next
  std::u32string row_;  // the line being decoded, likewise
};

// Reads a font from a stream that can be run again from its start: `stream`
// hands every byte of the font to the sink it is given and says how it went.
// With `wanted`, only those characters' pictures (see FigReader).
FigResult read_fig_font(const std::function<Unpacked(const ByteSink&)>& stream,
                        std::u32string_view wanted = {});

// A font held whole in memory, plain or in a zip or gzip container.
FigResult read_fig_font(std::string_view bytes);

// The words for an unpacking that went wrong.
std::string unpack_problem(Unpacked how);

}  // namespace fonts
