// The font gallery (--list): every font found, each code once, in folder order.
#pragma once

#include "cli/options.hpp"
#include "cli/output.hpp"

namespace cli {

// Lists the fonts with TEXT (or each font's name) drawn in it; the exit status.
int list_fonts(const Options& options, int width, Output& out);

}  // namespace cli
