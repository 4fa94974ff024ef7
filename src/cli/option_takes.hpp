// How each option of the face's own (not the look's, look.hpp) is taken into
// Options: one function a row, named after the option, that checks the value
// and says what is wrong with it.
#pragma once

#include "cli/option_table.hpp"
#include "cli/options.hpp"
#include "core/result.hpp"

namespace cli {

core::Result take_font(Options& options, Arg& arg);
core::Result take_dir(Options& options, Arg& arg);
core::Result take_width(Options& options, Arg& arg);
core::Result take_terminal_width(Options& options, Arg& arg);
core::Result take_left(Options& options, Arg& arg);
core::Result take_centre(Options& options, Arg& arg);
core::Result take_right(Options& options, Arg& arg);
core::Result take_upper(Options& options, Arg& arg);
core::Result take_control_file(Options& options, Arg& arg);
core::Result take_no_control_files(Options& options, Arg& arg);
core::Result take_deutsch(Options& options, Arg& arg);
core::Result take_no_deutsch(Options& options, Arg& arg);

core::Result take_full_width(Options& options, Arg& arg);
core::Result take_kern(Options& options, Arg& arg);
core::Result take_smush(Options& options, Arg& arg);
core::Result take_smush_force(Options& options, Arg& arg);
core::Result take_overlap(Options& options, Arg& arg);
core::Result take_layout_number(Options& options, Arg& arg);
core::Result take_vertical_layout(Options& options, Arg& arg);
core::Result take_right_to_left(Options& options, Arg& arg);
core::Result take_left_to_right(Options& options, Arg& arg);
core::Result take_font_direction(Options& options, Arg& arg);
core::Result take_paragraph(Options& options, Arg& arg);
core::Result take_normal(Options& options, Arg& arg);
core::Result take_fit(Options& options, Arg& arg);

core::Result take_cp437(Options& options, Arg& arg);
core::Result take_html(Options& options, Arg& arg);
core::Result take_prefix(Options& options, Arg& arg);
core::Result take_append(Options& options, Arg& arg);
core::Result take_as_saved(Options& options, Arg& arg);
core::Result take_wait(Options& options, Arg& arg);

core::Result take_list(Options& options, Arg& arg);
core::Result take_export(Options& options, Arg& arg);
core::Result take_figlet_version(Options& options, Arg& arg);
core::Result take_info(Options& options, Arg& arg);
core::Result take_help(Options& options, Arg& arg);
core::Result take_version(Options& options, Arg& arg);
// --complete-fonts: what -f can be given, for the shell completions.
core::Result take_complete_fonts(Options& options, Arg& arg);

// figlet's own -x under figlet's name: the font's own justification.
core::Result take_font_justification(Options& options, Arg& arg);

}  // namespace cli
