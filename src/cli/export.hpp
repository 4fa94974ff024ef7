// --export: a file in the program's format written out as text.
#pragma once

#include <string>

#include "render/output.hpp"

namespace cli {

// Writes the file ("-": standard input) to `out` line by line, up to an
// end-of-file byte 26; the exit status.
int export_file(const std::string& name, render::Output& out);

}  // namespace cli
