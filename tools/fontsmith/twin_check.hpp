// Checking a FIGfont twin (or any FIGlet or TOIlet font) as fontsmith makes
// them: readable by the program, drawing ASCII and the letters of ISO 8859-1,
// -2 and -15, each picture's rows of one width, and letters and digits
// without a descender on the capitals' baseline.
#pragma once

#include <string>
#include <vector>

namespace fontsmith {

// Every fault found, one message each; empty when the font is sound.
std::vector<std::string> check_twin(const std::string& bytes);

}  // namespace fontsmith
