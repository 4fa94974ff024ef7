// The command-line face of bannerly: banners from arguments and pipes, the
// font gallery, and a saved file as text. It uses the fonts and the banner
// engine only: no curses, no companion, one font (the gallery one at a time).
#pragma once

#include <string>
#include <vector>

namespace cli {

// Runs the face with the arguments after the program name; the exit status.
// as_figlet: started as `figlet`, every option has figlet's meaning.
int run(const std::vector<std::string>& args, bool as_figlet = false);

// No arguments, standard input a terminal, standard output not: says how to
// make banners without the full screen; the exit status (1).
int refuse_without_terminal();

}  // namespace cli
