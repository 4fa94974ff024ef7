// The sub-character shown where smushing lays two letters' sub-characters on
// one column: the standard's six horizontal rules, and universal smushing.
#pragma once

#include <optional>

namespace banner {

// Neither `left` nor `right` is a blank (either may be fonts::kHardblank).
// `rules` 0 smushes universally: the later letter's sub-character shows,
// except that a hardblank always gives way to a visible one. nullopt where
// the two do not smush.
// Made inline from smush(), which returns a plain character (kNotSmushed
// where the two do not smush) in a register: the call made for every
// overlapping cell then waits on no optional built in memory.
inline constexpr char32_t kNotSmushed = 0xFFFFFFFF;
char32_t smush(char32_t left, char32_t right, int rules, bool later_is_left);

inline std::optional<char32_t> smushed(char32_t left, char32_t right, int rules, bool later_is_left) {
  const char32_t shown = smush(left, right, rules, later_is_left);
  if (shown == kNotSmushed) return std::nullopt;
  return shown;
}

}  // namespace banner
