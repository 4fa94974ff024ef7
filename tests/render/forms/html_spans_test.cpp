// HTML with colour: one span for each run of equal colours, none across a
// line end, and & < > " escaped.
#include "render/forms/html_spans.hpp"

#include <gtest/gtest.h>

#include "render/stage_fixture.hpp"

namespace render::forms {
namespace {

using colour::InkColouring;
using colour::Scheme;

colour::Colour c(const char* text) {
  return *colour::parse_colour(text);
}

// Paints and writes in one go; the prefix is passed on unescaped, as escaping it is part of what
// is tested.
std::string html(const banner::Canvas& canvas, const Scheme& scheme, std::string_view prefix = "") {
  std::string out;
  html_lines(colour::paint(canvas, scheme), prefix, out);
  return out;
}

TEST(HtmlSpans, ASpanForEachRunOfEqualColours) {
  const banner::Canvas canvas = stage_test::canvas({"AAB A", " B"}, {"001.2", ".1"});
  const Scheme letters = stage_test::scheme(InkColouring::letters, {c("red"), c("#00ff00"), c("red")});
  // The blank after B joins B's span, while the blank that opens the second row comes before any
  // colour and stays outside a span. The name red is written as #aa0000.
  EXPECT_EQ(html(canvas, letters),
            "<span style=\"color:#aa0000\">AA</span><span style=\"color:#00ff00\">B </span>"
            "<span style=\"color:#aa0000\">A</span>\n"
            " <span style=\"color:#00ff00\">B</span>\n");
  // The same colour from two entries of the list is one run.
  EXPECT_EQ(html(stage_test::canvas({"AB"}, {"02"}), letters), "<span style=\"color:#aa0000\">AB</span>\n");
}

TEST(HtmlSpans, BackgroundAndInkInOneStyle) {
  const banner::Canvas canvas = stage_test::canvas({"ab", "", " c"});
  // With a background the blank row is filled to the banner's width of two cells. A blank cell
  // carries no ink colour, so the blank before c has a different style and needs its own span.
  EXPECT_EQ(html(canvas, stage_test::scheme(InkColouring::plain, {c("white")}, c("blue"))),
            "<span style=\"color:#ffffff;background-color:#0000aa\">ab</span>\n"
            "<span style=\"background-color:#0000aa\">  </span>\n"
            "<span style=\"background-color:#0000aa\"> </span>"
            "<span style=\"color:#ffffff;background-color:#0000aa\">c</span>\n");
}

TEST(HtmlSpans, EscapedInsideAndOutsideTheSpans) {
  const banner::Canvas canvas = stage_test::canvas({"<&\">'", ""});
  // The prefix is escaped too but left outside the span, and loses its trailing space on the blank
  // row. The apostrophe stays as it is.
  EXPECT_EQ(html(canvas, stage_test::scheme(InkColouring::plain, {c("red")}), "<!-- "),
            "&lt;!-- <span style=\"color:#aa0000\">&lt;&amp;&quot;&gt;'</span>\n"
            "&lt;!--\n");
}

}  // namespace
}  // namespace render::forms
