// The keys of the two font viewers: pages of one font, the fonts, and leaving.
// Shared by glancer and proofer.
#pragma once

#include <string_view>

namespace glancer {

enum class Move { none, next_page, previous_page, first_page, last_page, next_font, previous_font, leave };

// What a PC key text (one byte, or 0 and a scan code) does in a viewer.
Move move_for_key(std::string_view key);

// The position `count` items long after `move` from `at`: pages stop at the
// ends, fonts go round.
int page_after(Move move, int at, int count);
int font_after(Move move, int at, int count);

}  // namespace glancer
