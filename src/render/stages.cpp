// The stages in their order. Filters act on the banner as the layout set it,
// before its placement, so that a frame hugs the banner and a mirror keeps
// it in place; the colours then take the placed banner, its placement blanks
// outside the box.
#include "render/stages.hpp"

#include <utility>

#include "render/cells.hpp"
#include "render/colour/depth.hpp"
#include "render/forms/cell_text.hpp"
#include "render/forms/comment.hpp"
#include "render/forms/html_spans.hpp"

namespace render {
namespace {

forms::Text text_of(const Settings& s) {
  return s.encoding == Encoding::cp437 ? forms::Text::cp437 : forms::Text::utf8;
}

}  // namespace

bool colours_shown(const Settings& s, const colour::Surroundings& surroundings) {
  if (!s.look.colour_given()) return false;
  if (s.look.svg || s.encoding == Encoding::html) return s.look.when != colour::When::never;
  return colour::escapes_written(s.look.when, surroundings);
}

Stages::Stages(const Settings& s, banner::Justification justification, int width,
               const colour::Surroundings& surroundings, Output& out)
    : look_(s.look),
      justification_(justification),
      width_(width),
      out_(out),
      prefix_(s.prefix),
      font_rows_(s.font_rows),
      text_(text_of(s)),
      form_(Form::plain),
      painter_(colours_shown(s, surroundings) ? s.look.scheme : colour::Scheme{}),
      picture_(s.look.picture) {
  const bool coloured = colours_shown(s, surroundings);
  if (look_.svg) {
    form_ = Form::svg;
  } else if (look_.comment) {
    form_ = Form::comment;
    comment_.emplace(*look_.comment);
  } else if (coloured && s.encoding == Encoding::html) {
    form_ = Form::html;
  } else if (coloured) {
    form_ = Form::ansi;
    const colour::Depth depth =
        look_.depth.value_or(colour::depth_of(surroundings.colorterm, surroundings.term));
    ansi_.emplace(depth, forms::in_encoding(prefix_, text_), text_);
  }
}

void Stages::banner(banner::Canvas& canvas) {
  banner::Canvas filtered;
  banner::Canvas* placed = &canvas;
  if (!look_.filters.empty()) {
    filtered = filters::filtered(std::move(canvas), look_.filters, font_rows_);
    placed = &filtered;
  }
  // After the filters, so that a mirror shows the '?' as plain output does.
  clean_controls(*placed);
  // The gap goes before every banner but the first, outside its frame; it is
  // rows of the banner from here on, so that every form shows it.
  if (!std::exchange(first_banner_, false) && look_.line_gap > 0)
    placed->rows.insert(placed->rows.begin(), static_cast<std::size_t>(look_.line_gap), banner::CanvasRow{});
  const int indent = banner::justified_indent(justification_, placed->width(), width_);
  banner::justify(*placed, justification_, width_);
  switch (form_) {
    case Form::plain:
      out_.cleaned_banner(*placed);
      return;
    case Form::comment:
      for (const banner::CanvasRow& row : placed->rows) {
        comment_row_.clear();
        for (const banner::Cell& cell : row) forms::put_char(comment_row_, cell.ch, text_);
        while (!comment_row_.empty() && comment_row_.back() == ' ') comment_row_.pop_back();
        comment_->row(comment_row_);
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
  const colour::Painted& painted = painter_.paint(*placed, indent);
  out_.ready_lines_from([&](std::string& buffer) { forms::html_lines(painted, prefix_, buffer); });
}

core::Result Stages::finish() {
  const auto write = [this](std::string_view piece) { out_.ready_lines(piece); };
  if (form_ == Form::svg) picture_.finish(write);
  if (form_ == Form::comment)
    if (std::string problem = comment_->finish(write); !problem.empty())
      return core::failed(std::move(problem));
  return {};
}

}  // namespace render
