// Checking a font data file as the program will read it: every fault found,
// one message each.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fontsmith {

// The codes every font must draw: capitals, digits, ASCII punctuation, the
// accented capitals and signs the function keys type, and the sample.
std::vector<int> important_codes();

// What the check finds in a font: faults, which fail it, and warnings of
// letters a reader could take for one another.
struct CheckReport {
  std::vector<std::string> faults, warnings;
};
CheckReport check_font(const std::string& bytes);
// Faults of the file's bytes, read as they stand; empty when it is sound.
std::vector<std::string> check_font_bytes(const std::string& bytes);
CheckReport check_font_file(const std::filesystem::path& path);

}  // namespace fontsmith
