// The sub-character shown where smushing lays two letters' sub-characters on
// one column: the standard's six horizontal rules, and universal smushing.
#pragma once

#include <optional>

namespace banner {

// Neither `left` nor `right` is a blank (either may be fonts::kHardblank).
// `rules` 0 smushes universally: the later letter's sub-character shows,
// except that a hardblank always gives way to a visible one. nullopt where
// the two do not smush.
std::optional<char32_t> smushed(char32_t left, char32_t right, int rules, bool later_is_left);

}  // namespace banner
