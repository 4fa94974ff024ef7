// Editing keys of the line input. Ctrl+letters double as the editing keys
// (Ctrl+] left, Ctrl+\ right, Ctrl+K home ...) because the PC keyboard's
// editor gave them those meanings; the ones left over are typed as glyphs.
#include "core/line_editor.hpp"

#include <algorithm>
#include <array>

#include "core/keyboard.hpp"

namespace core {

namespace {

namespace ctrl {
inline constexpr unsigned char b = 2, e = 5, f = 6, backspace = 8, tab = 9, line_feed = 10, k = 11,
                               enter = 13, n = 14, r = 18, t = 20, u = 21, escape = 27, backslash = 28,
                               bracket = 29;
}  // namespace ctrl

// Control characters that are typed into the line like any other character.
constexpr std::array<unsigned char, 11> kTypedControls{1, 4, 15, 16, 17, 19, 22, 23, 24, 25, 26};

bool is_typed(unsigned char code) {
  return code >= 32 || std::find(kTypedControls.begin(), kTypedControls.end(), code) != kTypedControls.end();
}

bool is_word_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

constexpr EditResult kNothing{};
constexpr EditResult kBeep{false, false, true};

}  // namespace

EditResult LineEditor::handle(const Key& key) {
  if (const Paste* pasted = std::get_if<Paste>(&key)) return paste(*pasted);
  return handle_key(std::get<std::string>(key));
}

EditResult LineEditor::handle_key(std::string_view key) {
  if (key.size() == 1) {
    const auto code = static_cast<unsigned char>(key[0]);
    if (!is_typed(code)) return handle_control(code);
    if (!type(key[0])) return kBeep;
    return {true, false, false};
  }
  if (key.size() == 2 && key[0] == '\0') return handle_extended(static_cast<unsigned char>(key[1]));
  return key.empty() ? kNothing : kBeep;
}

EditResult LineEditor::paste(const Paste& pasted) {
  EditResult result{false, false, pasted.lost};
  for (const char c : pasted.line) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '\t') {
      const EditResult tab = type_blanks(8 - position_ % 8);
      result.changed = result.changed || tab.changed;
      continue;
    }
    // The editing controls (a picture such as ◘ pasted as code 8) are not typed.
    if (!is_typed(code)) {
      result.beep = true;
      continue;
    }
    if (type(c)) {
      result.changed = true;
    } else if (c != ' ') {
      result.beep = true;
    }
  }
  return result;
}

EditResult LineEditor::handle_control(unsigned char code) {
  switch (code) {
    case ctrl::enter:
      insert_ = false;
      return {false, true, false};
    case ctrl::backspace:
      // At the start of the line it deletes the character under the cursor.
      if (position_ > 0) {
        --position_;
        return erase(position_, 1);
      }
      return erase(0, 1);
    case ctrl::tab:
      return type_blanks(8 - position_ % 8);
    case ctrl::r:
      insert_ = !insert_;
      return kNothing;
    case ctrl::line_feed:  // also Ctrl+Enter
      insert_ = false;
      return kNothing;
    case ctrl::t:  // switched a function-key display line that this program never shows
      return kNothing;
    case ctrl::bracket:
      return handle_extended(scan::left);
    case ctrl::backslash:
      return handle_extended(scan::right);
    case ctrl::k:
      return handle_extended(scan::home);
    case ctrl::n:
      return handle_extended(scan::end);
    case ctrl::b:
      return handle_extended(scan::ctrl_left);
    case ctrl::f:
      return handle_extended(scan::ctrl_right);
    case ctrl::e:
      return handle_extended(scan::ctrl_end);
    case ctrl::u:
    case ctrl::escape:
      insert_ = false;
      position_ = 0;
      return erase(0, line_.size());
    default:
      return kBeep;
  }
}

EditResult LineEditor::handle_extended(unsigned char scan_code) {
  switch (scan_code) {
    case scan::del:
      return erase(position_, 1);
    case scan::ins:
      insert_ = !insert_;
      return kNothing;
    case scan::left:
      insert_ = false;
      if (position_ > 0) --position_;
      return kNothing;
    case scan::right:
      insert_ = false;
      if (position_ < line_.size()) {
        ++position_;
        return kNothing;
      }
      return type_blanks(1);
    case scan::home:
      insert_ = false;
      position_ = 0;
      return kNothing;
    case scan::end:
      insert_ = false;
      position_ = line_.size();
      return kNothing;
    case scan::ctrl_left:
      insert_ = false;
      word_left();
      return kNothing;
    case scan::ctrl_right:
      insert_ = false;
      word_right();
      return kNothing;
    case scan::ctrl_end:
      insert_ = false;
      return erase(position_, line_.size() - position_);
    case scan::f11:
    case scan::f12:
      return kNothing;
    default:
      // F1..F10 reach the editor only while they have no text.
      if (scan_code >= scan::f1 && scan_code <= scan::f10) return kNothing;
      return kBeep;
  }
}

bool LineEditor::type(char c) {
  if (!insert_ && position_ < line_.size()) {
    line_[position_++] = c;
    return true;
  }
  if (line_.size() >= kMaxLineLength) return false;
  line_.insert(position_++, 1, c);
  return true;
}

EditResult LineEditor::type_blanks(std::size_t count) {
  EditResult result;
  for (std::size_t i = 0; i < count; ++i) {
    if (!type(' ')) {
      result.beep = true;
      break;
    }
    result.changed = true;
  }
  return result;
}

EditResult LineEditor::erase(std::size_t from, std::size_t count) {
  if (from >= line_.size() || count == 0) return kNothing;
  line_.erase(from, count);
  return {true, false, false};
}

// To the start of the word before the position: back over separators, then over the word.
void LineEditor::word_left() {
  while (position_ > 0 && !is_word_char(line_[position_ - 1])) --position_;
  while (position_ > 0 && is_word_char(line_[position_ - 1])) --position_;
}

// To the start of the next word, or the end of the line when there is none.
void LineEditor::word_right() {
  while (position_ < line_.size() && is_word_char(line_[position_])) ++position_;
  while (position_ < line_.size() && !is_word_char(line_[position_])) ++position_;
}

}  // namespace core
