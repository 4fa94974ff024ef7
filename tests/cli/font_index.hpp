// The rows of fonts/font-names.tsv, the index of our bundled fonts, as the
// tests that walk every bundled font read it.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace cli_test {

// Each font's row split at its tabs; comments and blank lines are left out.
inline std::vector<std::vector<std::string>> font_index_rows() {
  std::ifstream in(testing_support::source_dir() / "fonts" / "font-names.tsv");
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream split(line);
    for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace cli_test
