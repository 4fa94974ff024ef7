// Escaping text for HTML and SVG: the one table of entities every markup
// writer uses, with the characters escaped as a setting of the writer.
#pragma once

#include <string>
#include <string_view>

namespace render::forms {

enum class Escaped {
  text,     // & < >: enough inside an element such as <pre>
  quoting,  // & < > ": safe in a quoted attribute too
};

// The entity that stands for `ch`, or nothing when it stands as itself.
constexpr std::string_view entity(char32_t ch, Escaped set) {
  switch (ch) {
    case U'&':
      return "&amp;";
    case U'<':
      return "&lt;";
    case U'>':
      return "&gt;";
    case U'"':
      return set == Escaped::quoting ? "&quot;" : "";
    default:
      return {};
  }
}

// Appends a character in UTF-8, or its entity.
void append_escaped(std::string& out, char32_t ch, Escaped set);
// Appends UTF-8 text with the set's characters as entities.
void append_escaped(std::string& out, std::string_view utf8, Escaped set);

}  // namespace render::forms
