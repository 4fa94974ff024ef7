// Small fonts written by the tests, so that every expected banner can be
// read off by eye.
//   FX: most characters are two of themselves and a blank in rows 1-3, three
//       blanks in rows 4-6; the blank is two columns; '#' has no picture; '@'
//       is ten '@' and a blank, wider than a narrow banner.
//   FY: every character is itself, one column, in all six rows.
//   fig_font(): a FIGlet font whose every required character is itself and a
//       hardblank ('$'), then a blank row; code-tagged characters after them.
//   self_font(): a FIGlet font of one row that draws a text as itself, as
//       figlet's term.flf does, with the pictures given in place of its own.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace cli_test {

inline std::string fx_glyph(int code, int row) {
  if (code == ' ') return "  ";
  if (code == '#') return "";
  if (code == '@') return row <= 3 ? std::string(10, '@') + " " : std::string(11, ' ');
  const char c = static_cast<char>(code);
  return row <= 3 ? std::string{c, c, ' '} : "   ";
}

inline std::string fy_glyph(int code, int) {
  return std::string(1, static_cast<char>(code));
}

// A font data file: 942 quoted rows, CR LF. Bytes a quoted row cannot hold
// (the quotation mark, the end-of-file byte and the other control codes)
// become '*'.
inline std::string font_file(const std::function<std::string(int, int)>& glyph) {
  std::string out;
  for (int code = 1; code <= 157; ++code)
    for (int row = 1; row <= 6; ++row) {
      std::string text = glyph(code, row);
      for (char& c : text)
        if (c == '"' || (c >= 0 && c < ' ')) c = '*';
      out += "\"" + text + "\"\r\n";
    }
  return out;
}

// The banner of `text` in FX as standard output prints it, at full width:
// rows 1-3, the rows its pictures draw in.
inline std::string fx_banner(const std::string& text, const std::string& indent = "") {
  std::string row;
  for (const char c : text) row += fx_glyph(static_cast<unsigned char>(c), 1);
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return indent + row + "\n" + indent + row + "\n" + indent + row + "\n";
}

// A FIGlet (or, with tlf2a, TOIlet) font of height 3: rows 1 and 2 of each
// required character are the character and a hardblank, row 3 is blank; '@'
// is drawn with 'a'. `tail` follows as it is (code-tagged characters).
inline std::string fig_font(const std::string& tail = "", const std::string& header = "flf2a$ 3 2 4 -1 0") {
  std::string out = header + "\n";
  const auto glyph = [&out](const std::string& ch) { out += ch + "$@\n" + ch + "$@\n@@\n"; };
  for (int c = 32; c < 127; ++c) glyph(c == '@' ? "a" : std::string(1, static_cast<char>(c)));
  for (const char* deutsch :
       {"\xC3\x84", "\xC3\x96", "\xC3\x9C", "\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x9F"})
    glyph(deutsch);
  return out + tail;
}

// Height 1, full width, the blank its hardblank (as in term.flf); each of
// `own` is a code and its picture in UTF-8, a required character's in its
// place, any other code-tagged after them.
inline std::string self_font(const std::map<char32_t, std::string>& own = {}) {
  std::string out = "flf2a  1 1 40 -1 0\n";
  const auto glyph = [&](char32_t code, const std::string& itself) {
    const auto found = own.find(code);
    const std::string& picture = found == own.end() ? itself : found->second;
    const char end = picture.find('@') == std::string::npos ? '@' : '#';
    out += picture + end + end + "\n";
  };
  for (char32_t c = 32; c < 127; ++c) glyph(c, std::string(1, static_cast<char>(c)));
  const char32_t deutsch[] = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};
  for (const char32_t c : deutsch)
    glyph(c, std::string{static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))});
  for (const auto& [code, picture] : own) {
    if (code < 127 || std::find(std::begin(deutsch), std::end(deutsch), code) != std::end(deutsch)) continue;
    out += std::to_string(code) + "\n";
    glyph(code, picture);
  }
  return out;
}

// The rows `fig_font` draws for an ASCII text, hardblanks as blanks, trailing blanks cut.
inline std::string fig_banner(const std::string& text, const std::string& indent = "") {
  std::string row;
  for (const char c : text) row += std::string(1, c == '@' ? 'a' : c) + " ";
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return indent + row + "\n" + indent + row + "\n\n";
}

// An empty banner in FX: its three rows blank.
inline const std::string kFxBlank = "\n\n\n";

inline const char* kNameIndex =
    "# code\tname\tlook\n"
    "FX\tFixture\tdoubled letters, three rows\textra column\n"
    "FY\tTall\tone column, six rows\n";

}  // namespace cli_test
