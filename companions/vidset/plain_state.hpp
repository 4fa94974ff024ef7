// What vidset sends to put a terminal back in a plain state: the escape
// sequences for attributes, colours, cursor and scroll region, and the size
// request that makes a too small terminal at least 80x25.
#pragma once

#include <optional>
#include <string>

namespace vidset {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

struct Size {
  int rows = 0;
  int columns = 0;
};

// The size to ask for when the terminal is smaller than 80x25 in either way;
// nothing when it is large enough or its size is not known. A larger terminal
// is never made smaller.
std::optional<Size> size_request(Size current);

// The bytes that reset the terminal; the cursor stays where it is.
std::string plain_state_sequence(Size current);

}  // namespace vidset
