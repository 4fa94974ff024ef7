// One run of the lister: the matching files of the current folder listed and
// the catalog file replaced. The roster program is this run; the program does
// it in-process on the way to its title, so that both write the same bytes.
#pragma once

#include <string>

namespace roster {

// Empty on success, else what went wrong (as the roster program reports it).
std::string write_catalog(const std::string& pattern, const std::string& target);

}  // namespace roster
