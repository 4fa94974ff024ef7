// The stages in their order. Filters act on the banner as the layout set it,
// before its placement, so that a frame hugs the banner and a mirror keeps
// it in place; the colours then take the placed banner, its placement blanks
// outside the box.
#include "cli/look_stages.hpp"

#include <algorithm>

#include "render/colour/depth.hpp"
#include "render/forms/cell_text.hpp"
#include "render/forms/comment.hpp"
#include "render/forms/html_spans.hpp"

namespace cli {
namespace {

render::forms::Text text_of(const Options& o) {
  return o.encoding == render::Encoding::cp437 ? render::forms::Text::cp437 : render::forms::Text::utf8;
}

}  // namespace

bool colours_shown(const Options& o, const render::colour::Surroundings& surroundings) {
  if (!o.look.colour_given()) return false;
  if (o.look.svg || o.encoding == render::Encoding::html) return o.look.when != render::colour::When::never;
  return render::colour::escapes_written(o.look.when, surroundings);
}

int layout_width(const Options& o, int width) {
  return std::max(width - render::filters::added_width(o.look.filters), kMinWidth);
}

// look_ and out_ are references, so the options and the output must outlive this object. The
// painter gets an empty scheme when colours are not shown, because an SVG picture is painted with
// or without them.
LookStages::LookStages(const Options& o, banner::Justification justification, int width,
                       const render::colour::Surroundings& surroundings, render::Output& out)
    : look_(o.look),
      justification_(justification),
      width_(width),
      out_(out),
      prefix_(o.prefix.value_or("")),
      text_(text_of(o)),
      form_(Form::plain),
      painter_(colours_shown(o, surroundings) ? o.look.scheme : render::colour::Scheme{}) {
  const bool coloured = colours_shown(o, surroundings);
  // The first test that holds picks the form: a picture or a comment comes before colour, and when
  // none holds banner() hands the canvas to the plain output.
  if (look_.svg) {
    form_ = Form::svg;
  } else if (look_.comment) {
    form_ = Form::comment;
  } else if (coloured && o.encoding == render::Encoding::html) {
    form_ = Form::html;
  } else if (coloured) {
    form_ = Form::ansi;
    const render::colour::Depth depth =
        look_.depth.value_or(render::colour::depth_of(surroundings.colorterm, surroundings.term));
    ansi_.emplace(depth, render::forms::in_encoding(prefix_, text_), text_);
  }
}

void LookStages::banner(banner::Canvas& canvas) {
  banner::Canvas filtered;
  banner::Canvas* placed = &canvas;
  if (!look_.filters.empty()) {
    // The caller's canvas is moved from here; without filters it is justified in place instead.
    // Either way the caller cannot count on its old content after the call.
    filtered = render::filters::filtered(std::move(canvas), look_.filters);
    placed = &filtered;
  }
  // Taken before justify() places the rows, while width() is still the banner's own. A centred
  // banner 60 wide in 80 columns gets (80 - 60) / 2 = 10, and the painter needs that number to
  // keep those columns outside the box.
  const int indent = banner::justified_indent(justification_, placed->width(), width_);
  banner::justify(*placed, justification_, width_);
  switch (form_) {
    case Form::plain:
      out_.banner(*placed);
      return;
    case Form::comment:
      // Rows of all banners are gathered here and written by finish(), because the comment is made
      // from the whole output at once.
      for (const banner::CanvasRow& row : placed->rows) {
        std::string& text = comment_rows_.emplace_back();
        for (const banner::Cell& cell : row) render::forms::put_char(text, cell.ch, text_);
        while (!text.empty() && text.back() == ' ') text.pop_back();
      }
      return;
    case Form::svg:
      picture_.add(painter_.paint(*placed, indent));
      return;
    case Form::ansi:
    case Form::html:
      break;
  }
  if (form_ == Form::ansi) {
    out_.ready_lines_from([&](std::string& buffer) { ansi_->lines(painter_, *placed, indent, buffer); });
    return;
  }
  const render::colour::Painted& painted = painter_.paint(*placed, indent);
  out_.ready_lines_from([&](std::string& buffer) { render::forms::html_lines(painted, prefix_, buffer); });
}

// Call it after the last banner. In the plain, ANSI and HTML forms everything has gone out by
// then, and it only returns the empty string.
std::string LookStages::finish() {
  if (form_ == Form::svg) {
    out_.ready_lines(picture_.finish());
  } else if (form_ == Form::comment) {
    const render::forms::Commented c = render::forms::commented(comment_rows_, *look_.comment);
    // No comment text has been handed to the output yet, so a refused comment leaves no partial
    // one behind.
    if (!c.error.empty()) return c.error;
    out_.ready_lines(c.text);
  }
  return "";
}

}  // namespace cli
