// Smushing two sub-characters by the standard's rules. No two rules apply to
// the same pair except where they agree, so their order does not matter.
#include "banner/smushing.hpp"

#include <string_view>

#include "banner/layout_mode.hpp"
#include "fonts/fig_font.hpp"

namespace banner {
namespace {

bool among(std::u32string_view set, char32_t c) {
  return set.find(c) != std::u32string_view::npos;
}

// The hierarchy's six classes, lowest first; -1 for others.
int hierarchy_class(char32_t c) {
  static constexpr std::u32string_view kClasses[] = {U"|", U"/\\", U"[]", U"{}", U"()", U"<>"};
  for (int i = 0; i < 6; ++i)
    if (among(kClasses[i], c)) return i;
  return -1;
}

std::optional<char32_t> by_rules(char32_t left, char32_t right, int rules) {
  const bool left_hard = left == fonts::kHardblank, right_hard = right == fonts::kHardblank;
  if (left_hard || right_hard) {
    if (left_hard && right_hard && (rules & rule::hardblank)) return left;
    return std::nullopt;
  }
  if ((rules & rule::equal) && left == right) return left;
  if (rules & rule::underscore) {
    constexpr std::u32string_view kReplacing = U"|/\\[]{}()<>";
    if (left == U'_' && among(kReplacing, right)) return right;
    if (right == U'_' && among(kReplacing, left)) return left;
  }
  if (rules & rule::hierarchy) {
    const int l = hierarchy_class(left), r = hierarchy_class(right);
    if (l >= 0 && r >= 0 && l != r) return l > r ? left : right;
  }
  if (rules & rule::opposite_pair) {
    constexpr std::u32string_view kOpening = U"[]{}()", kClosing = U"][}{)(";
    const std::size_t at = kOpening.find(left);
    if (at != std::u32string_view::npos && kClosing[at] == right) return U'|';
  }
  if (rules & rule::big_x) {
    if (left == U'/' && right == U'\\') return U'|';
    if (left == U'\\' && right == U'/') return U'Y';
    if (left == U'>' && right == U'<') return U'X';
  }
  return std::nullopt;
}

}  // namespace

std::optional<char32_t> smushed(char32_t left, char32_t right, int rules, bool later_is_left) {
  if ((rules & rule::all) != 0) return by_rules(left, right, rules);
  if (left == fonts::kHardblank) return right;
  if (right == fonts::kHardblank) return left;
  return later_is_left ? left : right;
}

}  // namespace banner
