// One key as the terminal hands it to the program: the PC key text of a key
// press, or a paste, which only a line being typed takes, so that pasted text
// can never act as command keys.
#pragma once

#include <string>
#include <variant>

namespace core {

// The first line of a bracketed paste in CP437, as the characters to type
// (codes 32 and up, and Tab); `lost` tells that real text was dropped on the
// way: a character without a CP437 code, or more than blanks after the first
// line end.
struct Paste {
  std::string line;
  bool lost = false;
  bool operator==(const Paste&) const = default;
};

// A key press as its PC key text (one CP437 byte, or "\0" followed by the PC
// scan code), or a paste.
using Key = std::variant<std::string, Paste>;

}  // namespace core
