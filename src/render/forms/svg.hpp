// The SVG picture: the whole output, every banner one below the other, in
// cells of 10 x 20 pixels. Without colour options the ink is currentColor on
// a transparent ground, so the picture takes the colour of the page around it.
// Its size is known only after the last banner, so the banners' elements wait
// in a spool file until then.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/spool_file.hpp"
#include "render/colour/colouring.hpp"

namespace render::forms {

class SvgPicture {
 public:
  // The next banner, below the ones before.
  void add(const colour::Painted& banner);
  // The finished picture, one self-contained SVG document, handed to `write` in pieces.
  void finish(const std::function<void(std::string_view)>& write);

 private:
  std::string row_;  // the elements of one row
  core::SpoolFile body_;
  int rows_ = 0, columns_ = 0;
};

}  // namespace render::forms
