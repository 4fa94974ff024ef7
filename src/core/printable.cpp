// Making a message's text harmless for a terminal: one strict UTF-8 reading,
// so that a C1 control written as two bytes and one written as a single stray
// byte are both caught.
#include "core/printable.hpp"

#include <cstdint>
#include <cstdio>

#include "core/utf8.hpp"

namespace core {
namespace {

bool is_control(char32_t ch) {
  return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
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
    const Utf8Step step = next_code_point(text, at);
    if (step.status != Utf8Status::ok) {
      const auto stray = static_cast<unsigned char>(text[at++]);
      if (stray <= 0x9F)
        append_escape(out, "\\x%02X", stray);
      else
        out += static_cast<char>(stray);
      continue;
    }
    const std::string_view character = text.substr(at, step.length);
    at += step.length;
    if (is_control(step.ch))
      append_escape(out, "U+%04X", static_cast<unsigned>(step.ch));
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
