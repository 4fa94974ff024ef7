// The fonts installed for figlet, the oracle of the FIGlet tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

namespace testing_support {

inline const std::filesystem::path kFigletFonts = "/usr/share/figlet";

// Its FIGlet and TOIlet fonts, sorted (.flc files there are control files, not fonts).
inline std::vector<std::filesystem::path> figlet_fonts() {
  std::vector<std::filesystem::path> found;
  for (const auto& e : std::filesystem::directory_iterator(kFigletFonts))
    if (e.path().extension() == ".flf" || e.path().extension() == ".tlf") found.push_back(e.path());
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace testing_support
