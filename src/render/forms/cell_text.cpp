// Encoding single characters for the writers.
#include "render/forms/cell_text.hpp"

#include "core/cp437.hpp"

namespace render::forms {

// In code page 437 each call appends exactly one byte, even for a character without a code;
// put_cell_char in ansi_text.cpp takes just the first byte and relies on this.
void put_wide_char(std::string& out, char32_t ch, Text text) {
  if (text == Text::utf8) {
    core::append_utf8(out, ch);
    return;
  }
  if (ch == U'‾') {
    out += '-';
    return;
  }
  out += static_cast<char>(core::unicode_to_cp437(ch).value_or('?'));
}

std::string in_encoding(std::string_view utf8, Text text) {
  return text == Text::utf8 ? std::string(utf8) : core::cp437(utf8);
}

}  // namespace render::forms
