// The SVG picture: the whole output, every banner one below the other, in
// cells of 10 x 20 pixels (or the size asked for, the drawing scaled to it).
// Without colour options the ink is currentColor on a transparent ground, so
// the picture takes the colour of the page around it; a page colour of its
// own makes it safe on any page.
// Its size is known only after the last banner, so the banners' elements wait
// in a spool file until then.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/spool_file.hpp"
#include "render/colour/colouring.hpp"

namespace render::forms {

// The picture's own page under the banners, when it has one.
enum class PageKind { none, colour, automatic };
struct SvgLook {
  int cell_width = 10, cell_height = 20;  // pixels
  PageKind page = PageKind::none;
  colour::Colour page_colour;  // for PageKind::colour
  friend bool operator==(const SvgLook&, const SvgLook&) = default;
};

// The page `automatic` chooses: black or white, whichever the worst
// contrasting of the ink colours stands out from more (white for none).
colour::Rgb automatic_page(const std::vector<colour::Rgb>& inks);
// The ink that stands out from a page: black or white.
colour::Rgb ink_for_page(colour::Rgb page);

class SvgPicture {
 public:
  explicit SvgPicture(SvgLook look = {}) : look_(look) {}
  // The next banner, below the ones before.
  void add(const colour::Painted& banner);
  // The finished picture, one self-contained SVG document, handed to `write` in pieces.
  void finish(const std::function<void(std::string_view)>& write);

 private:
  SvgLook look_;
  std::vector<colour::Rgb> inks_;  // every ink colour drawn, once each, for the automatic page
  std::string row_;                // the elements of one row
  core::SpoolFile body_;
  int rows_ = 0, columns_ = 0;
};

}  // namespace render::forms
