// What a figlet script asks of the face besides banners: the width in effect
// (with -t, the terminal's), figlet's -I answers and -v text, and the
// control files of -C read from a path or the font folders.
#pragma once

#include <string>

#include "cli/options.hpp"

namespace cli {

// The FIGlet version level whose options and output the face matches.
inline constexpr int kFigletLevel = 20205;
// The default font as -f takes it.
inline constexpr const char* kFigletDefaultFont = "standard";

// -w, else (with -t) the terminal's width, else standard output's, else 80.
int output_width(const Options& o);

// -I N (and -v); the exit status.
int info_road(const Options& o);

// Reads -C's files and -D into o.controls; "" when done, else what is wrong.
std::string read_control_files(Options& o);

}  // namespace cli
