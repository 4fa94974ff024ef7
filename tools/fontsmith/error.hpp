// The one failure fontsmith reports: a source it cannot read or a picture it
// cannot write, with a message naming the file, character or option.
#pragma once

#include <stdexcept>

namespace fontsmith {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace fontsmith
