// Writing a font data file: each picture row as CP437 bytes in double
// quotation marks, six rows for each of the codes 1-157, lines ending CR LF.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "font_builder.hpp"

namespace fontsmith {

using FontRows = std::array<std::array<std::string, kRows>, kLastCode + 1>;

// True for the bytes a row may hold: 0x20-0x7E but the quotation mark, and 0x80-0xFF.
bool row_byte_allowed(unsigned char byte);

// The pictures as CP437 bytes; throws Error naming a character that code page
// 437 cannot hold, or that it holds only as a control code.
FontRows encode(const BuiltFont& font);

// The whole file: 942 quoted rows.
std::string dat_bytes(const FontRows& rows);

// Writes the bytes to a file beside the target and renames it into place, so
// that a failed write never leaves half a font; a link is followed, a device
// or FIFO written into (-o /dev/null checks a conversion), another kind refused.
void write_file(const std::filesystem::path& path, const std::string& bytes);

}  // namespace fontsmith
