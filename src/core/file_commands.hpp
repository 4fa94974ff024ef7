// DEL, REN and TYPE, which the program carries out itself instead of asking an
// interpreter: plain file names of the current directory, matched without
// regard to case, and the interpreter's short messages written at the cursor.
#pragma once

#include <string>
#include <vector>

namespace core {

class Terminal;
class TextScreen;

// Runs the command if the first word names DEL, ERASE, REN, RENAME or TYPE (any
// case) and returns true; returns false for every other command.
bool run_file_command(const std::vector<std::string>& words, TextScreen& screen, Terminal& terminal);

}  // namespace core
