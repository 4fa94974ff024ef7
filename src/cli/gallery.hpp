// The font gallery (--list): every font found, each code once, in folder order.
#pragma once

#include "cli/options.hpp"
#include "render/output.hpp"

namespace cli {

// Lists the fonts with TEXT (or each font's name) drawn in it; the exit status.
int list_fonts(const Options& options, int width, render::Output& out);

}  // namespace cli
