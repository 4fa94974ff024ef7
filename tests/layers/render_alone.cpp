// The render layer linked alone, every object of it: a banner framed,
// coloured and written as HTML spans, without the command-line face.
#include "banner/canvas.hpp"
#include "render/colour/colouring.hpp"
#include "render/filters/filters.hpp"
#include "render/forms/html_spans.hpp"

int main() {
  banner::Canvas canvas;
  canvas.rows.push_back({banner::Cell{U'#', 0}});
  const banner::Canvas framed =
      render::filters::framed(std::move(canvas), render::filters::FrameStyle::single);
  render::colour::Scheme scheme;
  scheme.ink = render::colour::InkColouring::plain;
  scheme.colours.push_back(*render::colour::parse_colour("red"));
  std::string html;
  render::forms::html_lines(render::colour::paint(framed, scheme), "", html);
  const bool ok = framed.rows.size() == 5 && html.find("#") != std::string::npos &&
                  html.find("<span") != std::string::npos;
  return ok ? 0 : 1;
}
