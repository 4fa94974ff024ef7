// Taking the options of the pictures and the named palettes: --png, --cell,
// --page-bg, --gradient-direction and --palettes, and the spacing of letters
// and banners (--letter-spacing, --line-gap).
#pragma once

#include "cli/option_table.hpp"
#include "cli/options.hpp"
#include "core/result.hpp"

namespace cli {

core::Result take_png(Options& options, Arg& arg);
core::Result take_cell(Options& options, Arg& arg);
core::Result take_page_bg(Options& options, Arg& arg);
core::Result take_gradient_direction(Options& options, Arg& arg);
core::Result take_palettes(Options& options, Arg& arg);
core::Result take_letter_spacing(Options& options, Arg& arg);
core::Result take_line_gap(Options& options, Arg& arg);
core::Result take_preview(Options& options, Arg& arg);

inline constexpr int kMostSpacing = 1000;   // columns or rows
inline constexpr int kMostCellSide = 1000;  // pixels

// --help --palettes: each palette's name and stops, one a line.
std::string palettes_help();

}  // namespace cli
