// The SVG picture: the whole output, every banner one below the other, in
// cells of 10 x 20 pixels. Without colour options the ink is currentColor on
// a transparent ground, so the picture takes the colour of the page around it.
#pragma once

#include <string>

#include "render/colour/colouring.hpp"

namespace render::forms {

class SvgPicture {
 public:
  // The next banner, below the ones before.
  void add(const colour::Painted& banner);
  // The finished picture, one self-contained SVG document.
  std::string finish() const;

 private:
  std::string body_;
  int rows_ = 0, columns_ = 0;
};

}  // namespace render::forms
