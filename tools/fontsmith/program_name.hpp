// The name fontsmith's messages give it: the name it was started as, so that
// the installed bannerly-fontsmith says "Try 'bannerly-fontsmith --help'".
#pragma once

#include <string>

namespace fontsmith {

// "fontsmith" until main sets the name it was started as.
const std::string& program_name();
void set_program_name(std::string name);

}  // namespace fontsmith
