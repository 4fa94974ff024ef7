// Reading UTF-8: the one decoder every reader of text uses, strict about what
// a character is, with a truncated tail told apart from bad bytes for readers
// that get their bytes a piece at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace core {

enum class Utf8Status {
  ok,          // a well-formed character
  incomplete,  // the text ends inside a character that may still be completed
  invalid,     // a byte that starts none, an overlong form, a surrogate or past U+10FFFF
};

// What to make of bytes that are not UTF-8.
enum class Utf8Fallback {
  none,    // they are invalid
  latin1,  // each such byte is the Latin-1 character of its value
};

struct Utf8Step {
  Utf8Status status = Utf8Status::ok;
  char32_t ch = 0;         // the character (ok); the first byte's value otherwise
  std::size_t length = 0;  // bytes read: the character's, or all that are there (incomplete),
                           // or the bad lead with the continuation bytes that follow it (invalid)
};

// The character that starts at `at` (< text.size()). With the Latin-1
// fallback, invalid and incomplete bytes come back one at a time as `ok`.
Utf8Step next_code_point(std::string_view text, std::size_t at, Utf8Fallback fallback = Utf8Fallback::none);

// Whether all of `text` is well-formed UTF-8; with `cut_tail`, the text may
// end inside a character.
bool is_utf8(std::string_view text, bool cut_tail = false);

// Decodes the next character starting at pos (advancing pos); a byte that is
// not UTF-8 decodes as itself so nothing is lost.
char32_t next_utf8(std::string_view text, std::size_t& pos);

}  // namespace core
