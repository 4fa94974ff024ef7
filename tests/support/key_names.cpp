// Readable names of key texts.
#include "support/key_names.hpp"

#include <cctype>
#include <cstddef>
#include <string_view>

#include "core/keyboard.hpp"

namespace testing_support {
namespace {

// Looks in the table first, then handles F1-F10 by arithmetic, and gives any other code as "ext"
// with its number, so no code is left without a name.
std::string extended_name(int code) {
  namespace scan = core::scan;
  struct Named {
    int code;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {scan::shift_tab, "Shift+Tab"},
      {scan::alt_a, "Alt+A"},
      {scan::home, "Home"},
      {scan::up, "Up"},
      {scan::page_up, "PgUp"},
      {scan::left, "Left"},
      {scan::right, "Right"},
      {scan::end, "End"},
      {scan::down, "Down"},
      {scan::page_down, "PgDn"},
      {scan::ins, "Ins"},
      {scan::del, "Del"},
      {scan::ctrl_left, "Ctrl+Left"},
      {scan::ctrl_right, "Ctrl+Right"},
      {scan::ctrl_end, "Ctrl+End"},
      {scan::ctrl_page_down, "Ctrl+PgDn"},
      {scan::ctrl_home, "Ctrl+Home"},
      {scan::f11, "F11"},
      {scan::f12, "F12"},
  };
  for (const Named& n : kNames)
    if (n.code == code) return n.name;
  // F1 to F10 have consecutive codes, so the distance from F1 plus one is the key's number. F11
  // and F12 lie outside that run and are in the table.
  if (code >= scan::f1 && code <= scan::f10) return "F" + std::to_string(code - scan::f1 + 1);
  return "ext " + std::to_string(code);
}

std::string character_name(unsigned char c) {
  switch (c) {
    case 8:
      return "Backspace";
    case 9:
      return "Tab";
    case 13:
      return "Enter";
    case 27:
      return "Esc";
    case 28:
      return "Ctrl+Backslash";
    case 29:
      return "Ctrl+RightBracket";
    case 32:
      return "Space";
    default:
      break;
  }
  // Code 2 gives 'A' + 1, so "Ctrl+B".
  if (c >= 1 && c <= 26) return std::string("Ctrl+") + static_cast<char>('A' + c - 1);
  // Only characters that read plainly in a test's name stand for themselves.
  if (std::isalnum(c) || std::string_view("-+.,/=!?*").find(static_cast<char>(c)) != std::string_view::npos)
    return std::string(1, static_cast<char>(c));
  return "code " + std::to_string(c);
}

}  // namespace

std::string key_name(const std::string& key) {
  // An extended key is a zero byte followed by its code. The cast keeps codes above 127 from
  // turning negative. Any other text is named character by character, so "ab" becomes "a b".
  if (key.size() == 2 && key[0] == '\0') return extended_name(static_cast<unsigned char>(key[1]));
  if (key.empty()) return "nothing";
  std::string name;
  for (const char c : key) name += (name.empty() ? "" : " ") + character_name(static_cast<unsigned char>(c));
  return name;
}

std::string key_names(const std::vector<std::string>& keys) {
  if (keys.empty()) return "no keys";
  std::string names;
  // The loop header has no step because each pass consumes a whole run. A run is at least 1, so
  // the index always advances.
  for (std::size_t i = 0; i < keys.size();) {
    std::size_t run = 1;
    while (i + run < keys.size() && keys[i + run] == keys[i]) ++run;
    if (!names.empty()) names += " + ";
    // Only three or more equal keys are shortened; a pair is written out by the next line. Left,
    // Left and three Enters give "Left + Left + 3 x Enter".
    names += (run > 2 ? std::to_string(run) + " x " : "") + key_name(keys[i]);
    if (run == 2) names += " + " + key_name(keys[i]);
    i += run;
  }
  return names;
}

}  // namespace testing_support
