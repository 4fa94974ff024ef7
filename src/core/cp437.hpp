// Code page 437: the character set of every text the program shows and writes.
// Texts are held as CP437 byte strings; the source writes them in UTF-8 and
// converts them with cp437() so that they read as the characters they show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/utf8.hpp"  // next_utf8, which its readers still reach through here

namespace core {

// The Unicode character each CP437 byte is shown as (codes below 32 as their
// pictographs, 127 as the house).
char32_t cp437_to_unicode(std::uint8_t code);

// The CP437 byte for a Unicode character, if it has one. ASCII maps to itself.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);

// Converts a UTF-8 text to CP437 bytes; a character without a CP437 code
// becomes '?'. Used for the program's own texts.
std::string cp437(std::string_view utf8);

// Converts CP437 bytes to UTF-8 for display and for tests.
std::string cp437_to_utf8(std::string_view bytes);

// Writes one Unicode character in UTF-8 at `at`, which has room for four
// bytes; returns its end. Inline: the output writers call it for every cell.
inline char* put_utf8(char* at, char32_t ch) {
  if (ch < 0x80) {
    *at++ = static_cast<char>(ch);
    return at;
  }
  if (ch < 0x800) {
    *at++ = static_cast<char>(0xC0 | (ch >> 6));
  } else {
    if (ch < 0x10000) {
      *at++ = static_cast<char>(0xE0 | (ch >> 12));
    } else {
      *at++ = static_cast<char>(0xF0 | (ch >> 18));
      *at++ = static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    }
    *at++ = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
  }
  *at++ = static_cast<char>(0x80 | (ch & 0x3F));
  return at;
}

// Appends one Unicode character to a UTF-8 string.
void append_utf8(std::string& out, char32_t ch);

}  // namespace core
