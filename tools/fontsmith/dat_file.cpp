// The font data file's bytes, and writing them safely.
#include "dat_file.hpp"

#include <cstdio>

#include "core/cp437.hpp"
#include "core/replace_file.hpp"
#include "error.hpp"

namespace fontsmith {

// Turns finished pictures into the bytes of a font data file and puts them on disk. encode maps
// each character to one code page 437 byte, dat_bytes wraps the rows in quotation marks, and
// write_file stores the result. Since dat_bytes escapes nothing, encode has to refuse, through
// row_byte_allowed, a byte that would end a quoted row early or break its line.
bool row_byte_allowed(unsigned char byte) {
  return (byte >= 0x20 && byte <= 0x7E && byte != '"') || byte >= 0x80;
}

namespace {

// The option that redraws a refused character, where there is one.
std::string hint(char32_t ch) {
  if (ch >= 0x2500 && ch <= 0x257F) return " (--lines single or --lines double redraws heavy lines)";
  if (ch >= 0x2581 && ch <= 0x259F) return " (--quadrants draws quadrant blocks as two half-block columns)";
  return "";
}

}  // namespace

FontRows encode(const BuiltFont& font) {
  FontRows out;  // the rows start empty; "out{}" makes clang-tidy 14 crash
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const Picture& p = font.pictures[static_cast<std::size_t>(code)];
    for (int row = 0; row < kRows; ++row) {
      std::string& bytes = out[static_cast<std::size_t>(code)][static_cast<std::size_t>(row)];
      for (char32_t ch : p.rows[static_cast<std::size_t>(row)]) {
        auto byte = core::unicode_to_cp437(ch);
        // An empty byte means the code page lacks the character; a byte that is present but
        // refused takes the other wording below.
        if (!byte || !row_byte_allowed(*byte)) {
          std::string name;
          core::append_utf8(name, ch);
          char hex[16];
          std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(ch));
          throw Error("the picture of " + describe_code(code) + " uses " + hex + " " + name + ", which " +
                      (byte ? "code page 437 holds only as a control code" : "has no code page 437 code") +
                      "; a font file cannot hold it" + hint(ch));
        }
        bytes += static_cast<char>(*byte);
      }
    }
  }
  return out;
}

std::string dat_bytes(const FontRows& rows) {
  std::string out;
  // The array is indexed by the code itself, so entries below kFirstCode stay empty and are
  // skipped here.
  for (int code = kFirstCode; code <= kLastCode; ++code)
    for (const std::string& row : rows[static_cast<std::size_t>(code)]) out += "\"" + row + "\"\r\n";
  return out;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  // replace_file reports failure as text, and an empty string means success.
  if (std::string error = core::replace_file(path, bytes, ".fontsmith-"); !error.empty()) throw Error(error);
}

}  // namespace fontsmith
