// Taking the colour, frame, mirror, SVG and comment options into the render
// layer's look; the option table (option_table.cpp) says which go together.
#pragma once

#include <string>

#include "cli/option_table.hpp"
#include "cli/options.hpp"
#include "core/result.hpp"

namespace cli {

core::Result take_fg(Options& options, Arg& arg);
core::Result take_bg(Options& options, Arg& arg);
core::Result take_gradient(Options& options, Arg& arg);
core::Result take_vertical(Options& options, Arg& arg);
core::Result take_rainbow(Options& options, Arg& arg);
core::Result take_metal(Options& options, Arg& arg);
core::Result take_letters(Options& options, Arg& arg);
core::Result take_program_colours(Options& options, Arg& arg);
core::Result take_colour(Options& options, Arg& arg);
core::Result take_colour_depth(Options& options, Arg& arg);
core::Result take_border(Options& options, Arg& arg);
core::Result take_flip(Options& options, Arg& arg);
core::Result take_flop(Options& options, Arg& arg);
core::Result take_rotate_180(Options& options, Arg& arg);
core::Result take_svg(Options& options, Arg& arg);
core::Result take_comment(Options& options, Arg& arg);

// The width the layout may fill, once the frames have taken their columns.
int layout_width(const render::Look& look, int width);

// --help's lines for the colour names and the comment languages.
std::string colour_names_help();
std::string comment_languages_help();

}  // namespace cli
