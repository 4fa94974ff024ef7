// A text set as banners: characters in, laid out by the standard's
// horizontal layout, and a finished banner handed on each time a line of
// the text ends or the width is full (broken at blanks as figlet breaks).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "banner/canvas.hpp"
#include "banner/line_fitting.hpp"
#include "fonts/fig_font.hpp"

namespace banner {

struct Setting {
  Fitting fitting;
  int width = 80;  // a banner fits when it is at most width - 1 columns wide
};

class Typesetter {
 public:
  // Takes each finished banner; it may change it, and it is not kept past the call.
  using Sink = std::function<void(Canvas&)>;
  // The font must outlive the typesetter.
  Typesetter(const fonts::FigFont& font, const Setting& setting, Sink sink);

  // The next character of the text; one without a picture in the font is passed over.
  // `letter` is what the banner's cells drawn by it carry.
  void add(char32_t ch, std::int32_t letter);
  // The same drawn with a stand-in picture, which must outlive the typesetter.
  void add(char32_t ch, std::int32_t letter, const fonts::FigGlyph& picture);
  // The text's line ends: what is set is handed on, an empty line as a
  // banner of blank rows.
  void end_line();

 private:
  struct Placed {
    char32_t ch;
    std::int32_t letter;
    const fonts::FigGlyph* glyph;
  };
  void put(const Placed& p);
  void overflow(const Placed& p);
  // Hands on the banner of the first `count` letters placed, then starts an empty line.
  void emit(std::size_t count);

  const fonts::FigFont& font_;
  int limit_;
  Sink sink_;
  FittedLine line_;
  FittedLine scratch_;  // the shorter line when a banner breaks before its last letters
  Canvas banner_;       // handed to the sink, its room kept from one banner to the next
  std::vector<Placed> placed_;
  bool dropping_blanks_ = false;  // blanks where a line broke are not carried over
  bool emitted_ = false;          // the text's line has given a banner already
};

}  // namespace banner
