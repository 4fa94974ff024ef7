// One run of the lister, shared by the roster program and the program's own
// in-process run of it.
#include "catalog_run.hpp"

#include "listing.hpp"
#include "replace_file.hpp"

namespace roster {

std::string write_catalog(const std::string& pattern, const std::string& target) {
  const auto listing = collect(".", pattern);
  if (!listing) return "cannot read the current directory";
  return replace_file(target, format_listing(*listing));
}

}  // namespace roster
