// Text for a message on a terminal: whatever a name, an option or a file
// holds is shown, but no byte of it can act on the terminal.
#pragma once

#include <string>
#include <string_view>

namespace core {

// UTF-8 as it is, but control characters (C0, DEL and the C1 characters
// U+0080-U+009F) as U+XXXX, and bytes 0x80-0x9F that are no part of a UTF-8
// character as \xHH. Other bytes are kept, so a name still reads as itself.
std::string printable(std::string_view text);

// The same for a message of several lines: each line made printable, its
// line ends kept.
std::string printable_lines(std::string_view text);

}  // namespace core
