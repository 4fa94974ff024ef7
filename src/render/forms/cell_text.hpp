// A cell's character in the output's encoding: UTF-8, or the code page 437
// byte the program itself uses.
#pragma once

#include <string>
#include <string_view>

namespace render::forms {

enum class Text { utf8, cp437 };

// Appends a character beyond ASCII.
void put_wide_char(std::string& out, char32_t ch, Text text);

// Appends the character; in code page 437, ‾ (which it lacks) as -, and any
// other character without a code as ?.
inline void put_char(std::string& out, char32_t ch, Text text) {
  if (ch < 0x80)
    out += static_cast<char>(ch);
  else
    put_wide_char(out, ch, text);
}

// A text given in UTF-8 (a prefix), in the output's encoding.
std::string in_encoding(std::string_view utf8, Text text);

}  // namespace render::forms
