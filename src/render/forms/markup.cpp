// Escaping text for HTML and SVG, a character at a time.
#include "render/forms/markup.hpp"

#include "core/cp437.hpp"
#include "core/utf8.hpp"

namespace render::forms {

void append_escaped(std::string& out, char32_t ch, Escaped set) {
  const std::string_view escape = entity(ch, set);
  if (escape.empty())
    core::append_utf8(out, ch);
  else
    out += escape;
}

void append_escaped(std::string& out, std::string_view utf8, Escaped set) {
  for (std::size_t pos = 0; pos < utf8.size();) append_escaped(out, core::next_utf8(utf8, pos), set);
}

}  // namespace render::forms
