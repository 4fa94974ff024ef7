// Each row becomes its background rectangles, its block rectangles (cells of
// equal shape and colour side by side merged), one path per run of box lines
// in one colour, and for each colour a group of its characters, each a
// <text> at the centre of its own cell.
#include "render/forms/svg.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "core/cp437.hpp"
#include "render/forms/html_spans.hpp"
#include "render/forms/markup.hpp"
#include "render/forms/svg_shapes.hpp"

namespace render::forms {
namespace {

using colour::kNoColour;
using colour::Painted;
using colour::PaintedCell;

constexpr int kFontSize = 16;
constexpr int kBaseline = 15;  // from the cell's top: the glyphs' middle near the cell's

// Whole values print without a decimal point, and others lose their trailing zeros: 35.0 gives
// "35", and 2.5 goes from "2.500000" to "2.5".
std::string number(double v) {
  if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
  std::string s = std::to_string(v);
  while (s.back() == '0') s.pop_back();
  return s;
}

// An uncoloured cell is painted currentColor, which finish() ties to a readable ink when the
// picture has a page of its own.
std::string paint_of(const Painted& p, std::int32_t colour) {
  return colour == kNoColour ? "currentColor" : colour::hex(p.colour(colour).rgb);
}

void rect(std::string& out, double x, double y, double w, double h, std::string_view fill, double opacity) {
  out += "<rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(w) + "\" height=\"" +
         number(h) + "\" fill=\"" + std::string(fill) + "\"";
  if (opacity < 1) out += " fill-opacity=\"" + number(opacity) + "\"";
  out += "/>\n";
}

void backgrounds(const Painted& p, const std::vector<PaintedCell>& row, int top, std::string& out) {
  for (std::size_t x = 0; x < row.size();) {
    // Neighbours of one background become one rectangle: columns 2 to 4 give x 20 and width 30.
    // Cells without a background are skipped as a run and draw nothing.
    std::size_t end = x + 1;
    while (end < row.size() && row[end].bg == row[x].bg) ++end;
    if (row[x].bg != kNoColour)
      rect(out, static_cast<double>(x) * kCellWidth, top, static_cast<double>(end - x) * kCellWidth,
           kCellHeight, paint_of(p, row[x].bg), 1);
    x = end;
  }
}

void blocks(const Painted& p, const std::vector<PaintedCell>& row, int top, std::string& out) {
  for (std::size_t x = 0; x < row.size();) {
    const auto block = block_shape(row[x].ch);
    if (!block) {
      ++x;
      continue;
    }
    std::size_t end = x + 1;
    // Only a shape that fills the cell's width can be stretched over its neighbours: three ▀ in
    // one colour become one rectangle 30 wide. Three ▌ stay three, since one wide rectangle would
    // paint over the gaps between them.
    if (block->whole_width())
      while (end < row.size() && row[end].ch == row[x].ch && row[end].fg == row[x].fg) ++end;
    const double left = static_cast<double>(x) * kCellWidth;
    for (const Box& b : block->boxes) {
      const double width = block->whole_width() ? static_cast<double>(end - x) * kCellWidth : b.width;
      rect(out, left + b.x, top + b.y, width, b.height, paint_of(p, row[x].fg), block->opacity);
    }
    x = end;
  }
}

void add_stroke(std::string& d, const Stroke& s, double left, double top) {
  // Each stroke begins with its own M, so strokes that do not touch can share one path. Cell
  // coordinates are shifted by the cell's corner, the control point of a curve included.
  d += "M" + number(left + s.x1) + " " + number(top + s.y1);
  if (s.bend)
    d += "Q" + number(left + s.bend->first) + " " + number(top + s.bend->second) + " ";
  else
    d += "L";
  d += number(left + s.x2) + " " + number(top + s.y2);
}

void box_lines(const Painted& p, const std::vector<PaintedCell>& row, int top, std::string& out) {
  // Per run of cells in one colour, a path for each stroke width.
  std::int32_t colour = kNoColour;
  // The stroke width belongs to a whole path element, so light and heavy lines of one colour need
  // separate paths.
  std::map<int, std::string> paths;
  const auto flush = [&] {
    for (const auto& [width, d] : paths)
      out += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + paint_of(p, colour) + "\" stroke-width=\"" +
             std::to_string(width) + "\"/>\n";
    paths.clear();
  };
  for (std::size_t x = 0; x < row.size(); ++x) {
    const std::vector<Stroke> strokes = box_strokes(row[x].ch);
    // A cell without strokes does not end the run, so lines of one colour on both sides of a word
    // still share a path.
    if (strokes.empty()) continue;
    // The flush comes before the new colour is stored, because it paints the collected paths with
    // the old one. At the first box character there is nothing collected and it writes nothing.
    if (row[x].fg != colour) flush();
    colour = row[x].fg;
    for (const Stroke& s : strokes) add_stroke(paths[s.width], s, static_cast<double>(x) * kCellWidth, top);
  }
  flush();
}

void texts(const Painted& p, const std::vector<PaintedCell>& row, int top, std::string& out) {
  // One <text> a character: renderers differ on a list of places in one.
  std::map<std::int32_t, std::string> by_colour;
  for (std::size_t x = 0; x < row.size(); ++x) {
    const char32_t ch = row[x].ch;
    // Characters that blocks() or box_lines() draws as shapes are left out here, so none is drawn
    // twice.
    if (ch == U' ' || block_shape(ch) || !box_strokes(ch).empty()) continue;
    std::string& texts = by_colour[row[x].fg];
    // The x is the middle of the cell, 35 for column 3, and relies on the text-anchor that
    // finish() sets on the root element.
    texts += "<text x=\"" + number(static_cast<double>(x) * kCellWidth + kCellWidth / 2.0) + "\">";
    std::string utf8;
    core::append_utf8(utf8, ch);
    append_escaped(texts, utf8, Escaped::quoting);
    texts += "</text>";
  }
  // The group carries the colour and the baseline, so its characters need only an x. The second
  // row, with top 20, is moved down by 35.
  for (const auto& [colour, texts] : by_colour)
    out += "<g fill=\"" + paint_of(p, colour) + "\" transform=\"translate(0 " +
           std::to_string(top + kBaseline) + ")\">" + texts + "</g>\n";
}

// WCAG's relative luminance and contrast ratio.
double luminance(colour::Rgb c) {
  const auto linear = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so black gives 0 and white gives 1.
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double contrast(colour::Rgb a, colour::Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour is always on top, so the order of the arguments does not matter. The result
  // runs from 1 for equal colours to 21 for black and white (1.05 / 0.05).
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr colour::Rgb kBlack{0, 0, 0};
constexpr colour::Rgb kWhite{255, 255, 255};

}  // namespace

colour::Rgb automatic_page(const std::vector<colour::Rgb>& inks) {
  // 21 is the highest ratio there is, so the first ink can only lower it or leave it as it is.
  double on_black = 21, on_white = 21;
  for (const colour::Rgb& ink : inks) {
    on_black = std::min(on_black, contrast(ink, kBlack));
    on_white = std::min(on_white, contrast(ink, kWhite));
  }
  // A tie goes to white. Black and white inks together bring both minimums down to 1, and the page
  // is white.
  return on_black > on_white ? kBlack : kWhite;
}

colour::Rgb ink_for_page(colour::Rgb page) {
  // A pure red page has a contrast of about 5.3 with black and 4.0 with white, so its ink is
  // black.
  return contrast(page, kBlack) >= contrast(page, kWhite) ? kBlack : kWhite;
}

void SvgPicture::add(const Painted& banner) {
  if (look_.page == PageKind::automatic)
    for (const auto& row : banner.rows)
      for (const PaintedCell& cell : row) {
        if (cell.ch == U' ' || cell.fg == kNoColour) continue;  // currentColor follows the page
        const colour::Rgb ink = banner.colour(cell.fg).rgb;
        // Inks are compared by RGB and not by table index, so a colour that comes again in a later
        // banner is not added twice.
        if (std::find(inks_.begin(), inks_.end(), ink) == inks_.end()) inks_.push_back(ink);
      }
  for (const auto& row : banner.rows) {
    // rows_ carries on from one call to the next, which is what puts each banner below the last.
    const int top = rows_ * kCellHeight;
    row_.clear();
    // SVG paints later elements over earlier ones, so the backgrounds must be written before the
    // shapes and characters that lie on them.
    backgrounds(banner, row, top, row_);
    blocks(banner, row, top, row_);
    box_lines(banner, row, top, row_);
    texts(banner, row, top, row_);
    body_.write(row_);
    columns_ = std::max(columns_, static_cast<int>(row.size()));
    ++rows_;
  }
}

// The size and the automatic page depend on every banner, so this comes after the last add(). The
// root element is written first, then the ground, then the spooled rows.
void SvgPicture::finish(const std::function<void(std::string_view)>& write) {
  // The drawing is made in cells of kCellWidth x kCellHeight and scaled to the cells asked for.
  const std::string w = std::to_string(columns_ * kCellWidth), h = std::to_string(rows_ * kCellHeight);
  const bool scaled = look_.cell_width != kCellWidth || look_.cell_height != kCellHeight;
  const std::string shown_w = std::to_string(columns_ * look_.cell_width),
                    shown_h = std::to_string(rows_ * look_.cell_height);
  std::optional<colour::Rgb> page;
  if (look_.page == PageKind::colour) page = look_.page_colour.rgb;
  if (look_.page == PageKind::automatic) page = automatic_page(inks_);
  std::string open = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + shown_w + "\" height=\"" +
                     shown_h + "\" viewBox=\"0 0 " + w + " " + h + "\"";
  // Without this a viewer would keep the drawing's 1:2 cells and leave margins when the cells
  // asked for have another shape, such as 10 x 10.
  if (scaled) open += " preserveAspectRatio=\"none\"";
  // On a page of its own, currentColor is made the ink that stands out from it.
  if (page) open += " color=\"" + colour::hex(ink_for_page(*page)) + "\"";
  open +=
      " font-family=\"monospace\" font-size=\"" + std::to_string(kFontSize) + "\" text-anchor=\"middle\">\n";
  write(open);
  if (page) {
    std::string ground;
    // The ground is measured in the viewBox's units, not in the scaled size, and goes out before
    // the body so that it lies beneath it.
    rect(ground, 0, 0, columns_ * kCellWidth, rows_ * kCellHeight, colour::hex(*page), 1);
    write(ground);
  }
  body_.read_back(write);
  write("</svg>\n");
}

}  // namespace render::forms
