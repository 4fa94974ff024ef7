// Text at the terminal's depth: each row of a coloured banner with an escape
// sequence wherever its colours change and a reset before the line end.
#pragma once

#include <string>
#include <string_view>

#include "cli/colour/colouring.hpp"
#include "cli/colour/depth.hpp"
#include "cli/forms/cell_text.hpp"

namespace cli::forms {

// Appends the banner's lines, each begun with `prefix` (in the output's
// encoding; a blank row gets it without its trailing blanks) and ended with LF.
void ansi_lines(const colour::Painted& painted, colour::Depth depth, std::string_view prefix, Text text,
                std::string& out);

}  // namespace cli::forms
