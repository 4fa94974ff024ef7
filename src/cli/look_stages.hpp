// Standard output's banners when a look option is given: each banner from
// the layout framed and mirrored, placed in the width, then written plain,
// coloured at the terminal's depth, as HTML spans, into the one SVG picture
// or into the one comment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "banner/canvas.hpp"
#include "banner/justification.hpp"
#include "cli/options.hpp"
#include "render/colour/colouring.hpp"
#include "render/colour/when.hpp"
#include "render/forms/ansi_text.hpp"
#include "render/forms/svg.hpp"
#include "render/output.hpp"

namespace cli {

// Whether a run's banners carry the colours asked for. Escape sequences
// follow --colour, NO_COLOR, CLICOLOR_FORCE and the terminal; HTML and SVG
// are no terminal's, so only --colour=never takes their colours away.
bool colours_shown(const Options& options, const render::colour::Surroundings& surroundings);

// The width the layout may fill, once the frames have taken their columns.
int layout_width(const Options& options, int width);

class LookStages {
 public:
  // `justification` and `width` place each banner as the layout would have.
  LookStages(const Options& options, banner::Justification justification, int width,
             const render::colour::Surroundings& surroundings, render::Output& out);

  void banner(banner::Canvas& canvas);
  // Writes what waits for the end (the picture, the comment); the message
  // when the banners cannot be such a comment, else "".
  std::string finish();

 private:
  enum class Form { plain, ansi, html, svg, comment };
  const Look& look_;
  banner::Justification justification_;
  int width_;
  render::Output& out_;
  std::string prefix_;  // UTF-8
  render::forms::Text text_;
  Form form_;
  render::colour::Painter painter_;
  std::optional<render::forms::AnsiWriter> ansi_;
  render::forms::SvgPicture picture_;
  std::vector<std::string> comment_rows_;
};

}  // namespace cli
