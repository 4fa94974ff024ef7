// A banner's way after the layout when a look is asked for: framed and
// mirrored, placed in the width, then written plain, coloured at the
// terminal's depth, as HTML spans, into the one SVG picture or into the one
// comment. A face turns its options into these settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "banner/canvas.hpp"
#include "banner/justification.hpp"
#include "core/result.hpp"
#include "render/colour/colouring.hpp"
#include "render/colour/depth.hpp"
#include "render/colour/when.hpp"
#include "render/filters/filters.hpp"
#include "render/forms/ansi_text.hpp"
#include "render/forms/comment.hpp"
#include "render/forms/svg.hpp"
#include "render/output.hpp"

namespace render {

// What the stages do to each banner.
struct Look {
  colour::Scheme scheme;
  colour::When when = colour::When::automatic;
  std::optional<colour::Depth> depth;    // else the terminal's
  std::vector<filters::Filter> filters;  // in the order given
  bool svg = false;
  forms::SvgLook picture;  // the SVG picture's cells and page
  std::optional<forms::CommentForm> comment;
  int line_gap = 0;  // blank rows between one banner and the next, outside their frames
  bool colour_given() const { return scheme.any(); }
  // Whether the banners take the stages at all, rather than being written as they are.
  bool any() const { return colour_given() || !filters.empty() || svg || comment || line_gap > 0; }
};

struct Settings {
  Look look;
  Encoding encoding = Encoding::utf8;
  std::string prefix;                         // UTF-8
  std::optional<filters::InkRows> font_rows;  // the font's, which its frames hold
};

// Whether a run's banners carry the colours asked for. Escape sequences
// follow the colour setting, NO_COLOR, CLICOLOR_FORCE and the terminal; HTML
// and SVG are no terminal's, so only "never" takes their colours away.
bool colours_shown(const Settings& settings, const colour::Surroundings& surroundings);

class Stages {
 public:
  // `justification` and `width` place each banner as the layout would have.
  Stages(const Settings& settings, banner::Justification justification, int width,
         const colour::Surroundings& surroundings, Output& out);

  void banner(banner::Canvas& canvas);
  // Writes what waits for the end (the picture, the comment); fails with
  // the message when the banners cannot be such a comment.
  core::Result finish();

 private:
  enum class Form { plain, ansi, html, svg, comment };
  Look look_;
  banner::Justification justification_;
  int width_;
  Output& out_;
  std::string prefix_;  // UTF-8
  std::optional<filters::InkRows> font_rows_;
  forms::Text text_;
  Form form_;
  colour::Painter painter_;
  std::optional<forms::AnsiWriter> ansi_;
  forms::SvgPicture picture_;
  bool first_banner_ = true;
  std::optional<forms::CommentWriter> comment_;
  std::string comment_row_;
};

}  // namespace render
