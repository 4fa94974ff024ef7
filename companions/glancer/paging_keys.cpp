// Viewer keys: PgUp/PgDn and Up/Down page, Home/End jump, Left/Right, Tab,
// Shift+Tab and N/P change the font, Esc or Q leaves.
#include "paging_keys.hpp"

#include "core/keyboard.hpp"

namespace glancer {

// Turns a key text into a Move, and a Move into a new page or font position, keeping no state
// between calls. page_after and font_after return `at` unchanged for a move that is not theirs, so
// a caller can try one and then the other.
Move move_for_key(std::string_view key) {
  // The first byte must be 0 for the second to count as a scan code; other texts longer than one
  // byte do nothing.
  if (key.size() == 2 && key[0] == '\0') {
    switch (static_cast<unsigned char>(key[1])) {
      case core::scan::page_down:
      case core::scan::down:
        return Move::next_page;
      case core::scan::page_up:
      case core::scan::up:
        return Move::previous_page;
      case core::scan::home:
        return Move::first_page;
      case core::scan::end:
        return Move::last_page;
      case core::scan::right:
        return Move::next_font;
      case core::scan::left:
      case core::scan::shift_tab:
        return Move::previous_font;
      default:
        return Move::none;
    }
  }
  if (key.size() != 1) return Move::none;
  switch (key[0]) {
    case ' ':
      return Move::next_page;
    case '\t':
    case 'n':
    case 'N':
      return Move::next_font;
    case 'p':
    case 'P':
      return Move::previous_font;
    case '\x1b':
    case 'q':
    case 'Q':
      return Move::leave;
    default:
      return Move::none;
  }
}

int page_after(Move move, int at, int count) {
  switch (move) {
    case Move::next_page:
      return at + 1 < count ? at + 1 : at;
    case Move::previous_page:
      return at > 0 ? at - 1 : at;
    case Move::first_page:
      return 0;
    case Move::last_page:
      return count > 0 ? count - 1 : 0;
    default:
      return at;
  }
}

int font_after(Move move, int at, int count) {
  if (count <= 0) return at;
  if (move == Move::next_font) return (at + 1) % count;
  // Adding `count` first keeps the remainder from going negative: from 0 of 3, (0 + 2) % 3 gives
  // 2, the last font.
  if (move == Move::previous_font) return (at + count - 1) % count;
  return at;
}

}  // namespace glancer
