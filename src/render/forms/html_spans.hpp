// HTML with colour: the rows of a coloured banner for the inside of the one
// <pre> block, a <span> with an inline style for each run of equal colours,
// and & < > " escaped so that the fragment is safe to paste into a page.
#pragma once

#include <string>
#include <string_view>

#include "render/colour/colouring.hpp"

namespace render::forms {

// Appends the banner's lines, each begun with `prefix` (UTF-8) and ended with LF.
void html_lines(const colour::Painted& painted, std::string_view prefix, std::string& out);

}  // namespace render::forms
