// A conversion checked before it is written: the faults `check` finds in the
// font made, and for the faults an option mends, that option, found by
// converting again with it.
#pragma once

#include <string>
#include <vector>

#include "commands.hpp"
#include "options.hpp"

namespace fontsmith {

struct CheckedConversion {
  Conversion made;
  std::vector<std::string> faults;  // as check reports them; none: the font is sound
  std::vector<std::string> advice;  // an option to add and what it mends, or why none will
};

// Converts and checks; throws Error where the source cannot be converted at all.
CheckedConversion convert_checked(const ConvertOptions& options);

}  // namespace fontsmith
