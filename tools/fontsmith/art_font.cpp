// Reading FIGlet and TOIlet fonts: the header, the comment lines, the 102
// required characters in their fixed order, then the code-tagged ones.
// TOIlet fonts are UTF-8; FIGlet fonts Latin-1 or UTF-8.
#include "art_font.hpp"

#include <cstdlib>
#include <sstream>

#include "core/cp437.hpp"
#include "error.hpp"

namespace fontsmith {
namespace {

std::vector<std::string> split_lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string line(bytes.substr(pos, end - pos));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    pos = end + 1;
  }
  return lines;
}

Row decode(const std::string& line, bool utf8) {
  Row r;
  if (!utf8) {
    for (unsigned char c : line) r += static_cast<char32_t>(c);
    return r;
  }
  std::size_t pos = 0;
  while (pos < line.size()) r += core::next_utf8(line, pos);
  return r;
}

// One glyph row: trailing blanks go, then the end mark and its repeats.
Row glyph_row(const std::string& line, bool utf8, char32_t hardblank) {
  Row r = decode(line, utf8);
  while (!r.empty() && (r.back() == U' ' || r.back() == U'\t')) r.pop_back();
  if (!r.empty()) {
    char32_t mark = r.back();
    while (!r.empty() && r.back() == mark) r.pop_back();
  }
  for (char32_t& c : r)
    if (c == hardblank) c = U' ';
  return r;
}

// FIGlet fonts are Latin-1 by tradition, but modern ones are stored in UTF-8:
// a file that is valid UTF-8 and holds a multi-byte character is read as such.
bool utf8_with_multibyte(std::string_view bytes) {
  bool multibyte = false;
  for (std::size_t i = 0; i < bytes.size();) {
    auto c = static_cast<unsigned char>(bytes[i]);
    std::size_t n = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : 4;
    if (n == 4 || (n == 1 && c < 0xC2) || i + n >= bytes.size()) return false;
    for (std::size_t k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    multibyte = multibyte || n > 0;
    i += n + 1;
  }
  return multibyte;
}

// A code tag is decimal, 0x hex or 0-led octal; negative codes are skipped.
bool parse_code(const std::string& tag, long& code) {
  std::string word = tag.substr(0, tag.find_first_of(" \t"));
  if (word.empty()) return false;
  char* end = nullptr;
  code = std::strtol(word.c_str(), &end, 0);
  return end && *end == '\0';
}

}  // namespace

ArtFont parse_art_font(std::string_view bytes) {
  std::vector<std::string> lines = split_lines(bytes);
  if (lines.empty() || lines[0].size() < 6 ||
      (lines[0].compare(0, 5, "flf2a") != 0 && lines[0].compare(0, 5, "tlf2a") != 0))
    throw Error("not a FIGlet or TOIlet font (no flf2a/tlf2a header)");
  bool utf8 = lines[0][0] == 't' || utf8_with_multibyte(bytes);
  Row head = decode(lines[0], utf8);
  char32_t hardblank = head[5];
  std::string rest;
  for (std::size_t i = 6; i < head.size(); ++i) core::append_utf8(rest, head[i]);
  std::istringstream fields(rest);
  ArtFont font;
  int max_length = 0, old_layout = 0, comment_lines = 0;
  if (!(fields >> font.height >> font.baseline >> max_length >> old_layout >> comment_lines) ||
      font.height < 1 || font.height > 40)
    throw Error("damaged font header: " + lines[0]);

  std::size_t at = 1;
  for (int i = 0; i < comment_lines && at < lines.size(); ++i, ++at) {
    Row r = decode(lines[at], utf8);
    std::string text;
    for (char32_t c : r) core::append_utf8(text, c);
    font.comments.push_back(text);
  }

  auto read_glyph = [&](char32_t ch) {
    if (at + static_cast<std::size_t>(font.height) > lines.size()) return false;
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(font.height));
    for (int i = 0; i < font.height; ++i) rows.push_back(glyph_row(lines[at++], utf8, hardblank));
    font.glyphs[ch] = std::move(rows);
    return true;
  };

  // A font may end early; what it has drawn so far is kept.
  for (char32_t ch = 32; ch < 127; ++ch)
    if (!read_glyph(ch)) return font;
  for (char32_t ch : {U'Ä', U'Ö', U'Ü', U'ä', U'ö', U'ü', U'ß'})
    if (!read_glyph(ch)) return font;

  while (at < lines.size()) {
    long code = 0;
    if (lines[at].empty()) {
      ++at;
      continue;
    }
    if (!parse_code(lines[at], code)) throw Error("damaged code tag: " + lines[at]);
    ++at;
    if (code < 0 || code > 0x10FFFF) {
      at += static_cast<std::size_t>(font.height);
      continue;
    }
    if (!read_glyph(static_cast<char32_t>(code))) throw Error("the font ends inside a glyph");
  }
  return font;
}

}  // namespace fontsmith
