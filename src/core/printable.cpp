// Making a message's text harmless for a terminal: one strict UTF-8 reading,
// so that a C1 control written as two bytes and one written as a single stray
// byte are both caught.
#include "core/printable.hpp"

#include <cstdint>
#include <cstdio>

namespace core {
namespace {

bool is_control(char32_t ch) {
  return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
}

bool continues(std::string_view text, std::size_t at, unsigned low = 0x80, unsigned high = 0xBF) {
  if (at >= text.size()) return false;
  const auto b = static_cast<unsigned char>(text[at]);
  return b >= low && b <= high;
}

// The length of the well-formed UTF-8 character at `at` (no overlong forms,
// no surrogates, nothing past U+10FFFF), or 0 when the byte there starts none.
std::size_t character_length(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continues(text, at + 1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    return continues(text, at + 1, low, high) && continues(text, at + 2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    return continues(text, at + 1, low, high) && continues(text, at + 2) && continues(text, at + 3) ? 4 : 0;
  }
  return 0;
}

char32_t decoded(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead;
  char32_t ch = lead & (0xFF >> (character.size() + 1));
  for (std::size_t i = 1; i < character.size(); ++i)
    ch = (ch << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  return ch;
}

void append_escape(std::string& out, const char* format, unsigned value) {
  char text[12];
  std::snprintf(text, sizeof text, format, value);
  out += text;
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = character_length(text, at);
    if (length == 0) {
      const auto stray = static_cast<unsigned char>(text[at++]);
      if (stray <= 0x9F)
        append_escape(out, "\\x%02X", stray);
      else
        out += static_cast<char>(stray);
      continue;
    }
    const std::string_view character = text.substr(at, length);
    at += length;
    const char32_t ch = decoded(character);
    if (is_control(ch))
      append_escape(out, "U+%04X", static_cast<unsigned>(ch));
    else
      out += character;
  }
  return out;
}

std::string printable_lines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t lf; (lf = text.find('\n')) != std::string_view::npos; text.remove_prefix(lf + 1))
    out += printable(text.substr(0, lf)) + '\n';
  return out + printable(text);
}

}  // namespace core
