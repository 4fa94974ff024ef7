// Standard output's banners: lines of UTF-8 text set in one font by the
// FIGfont layout, broken to the width and justified, each banner handed on
// to the stages after it (filters, colouring, a writer).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "banner/canvas.hpp"
#include "banner/justification.hpp"
#include "banner/standard_font.hpp"
#include "banner/typesetter.hpp"
#include "banner/vertical_layout.hpp"
#include "cli/input.hpp"
#include "cli/options.hpp"
#include "fonts/control_file.hpp"
#include "fonts/fig_font.hpp"

namespace cli {

using banner::SetFont;

// How the options set text in a font.
banner::Setting setting_for(const SetFont& font, const Options& options, int width);
banner::Justification justification_for(const SetFont& font, const Options& options);

// The characters whose pictures Figures looks up for a text, in order, once
// each: the text's own as they are set, and the blank.
std::u32string characters_set(std::string_view utf8, bool upper, const fonts::ControlList& controls);

class Figures {
 public:
  using Sink = std::function<void(banner::Canvas&)>;
  Figures(const SetFont& font, const Options& options, int width, Warnings& warnings, Sink sink);

  // One line of the text; `ended` when a line end followed it (always, but
  // for a last line of standard input without one).
  void line(std::string_view utf8, bool ended = true);
  // The same a piece at a time, each ending on a whole character, so that a
  // line of any length is set in the memory of one banner: the line's first
  // piece, every piece (the first too), then its end.
  void begin_line(std::string_view first_piece);
  void piece(std::string_view utf8);
  void end_of_line(bool ended);
  // The end of the text: what is set is handed on.
  void finish();

 private:
  void characters(std::string_view utf8);
  void line_end(bool blank);
  void end_line();

  const SetFont& font_;
  bool upper_;
  std::optional<banner::VerticalStack> stack_;  // when banners fit or smush into the one above
  std::optional<fonts::ControlInput> input_;    // when control files read the text
  std::vector<fonts::ControlCode> codes_;
  bool paragraph_;
  banner::Justification justification_;
  int width_;
  Warnings& warnings_;
  Sink sink_;
  banner::Typesetter setter_;
  std::int32_t letter_ = 0;
  bool open_ = false;  // a line was begun since the last banner ended
  // Paragraph mode decides a line end by what follows it.
  bool end_pending_ = false;
  bool pending_after_line_end_ = false;  // the line before it was empty and not the first
  bool first_line_ = true;
  bool line_empty_ = true;  // the line being read has no byte so far
};

}  // namespace cli
