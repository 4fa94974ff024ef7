// Smushing two sub-characters by the standard's rules. No two rules apply to
// the same pair except where they agree, so their order does not matter.
#include "banner/smushing.hpp"

#include <array>

#include "banner/layout_mode.hpp"
#include "fonts/fig_font.hpp"

namespace banner {
namespace {

// The hierarchy's six classes, lowest first ("|", "/\\", "[]", "{}", "()", "<>"),
// for the characters that have one; -1 for every other. These are also the
// characters an underscore gives way to.
constexpr std::array<signed char, 128> kClass = [] {
  std::array<signed char, 128> c{};
  c.fill(-1);
  c['|'] = 0;
  c['/'] = c['\\'] = 1;
  c['['] = c[']'] = 2;
  c['{'] = c['}'] = 3;
  c['('] = c[')'] = 4;
  c['<'] = c['>'] = 5;
  return c;
}();

int hierarchy_class(char32_t c) {
  return c < kClass.size() ? kClass[c] : -1;
}

char32_t by_rules(char32_t left, char32_t right, int rules) {
  const bool left_hard = left == fonts::kHardblank, right_hard = right == fonts::kHardblank;
  if (left_hard || right_hard) {
    if (left_hard && right_hard && (rules & rule::hardblank)) return left;
    return kNotSmushed;
  }
  if ((rules & rule::equal) && left == right) return left;
  const int l = hierarchy_class(left), r = hierarchy_class(right);
  if (rules & rule::underscore) {
    if (left == U'_' && r >= 0) return right;
    if (right == U'_' && l >= 0) return left;
  }
  if ((rules & rule::hierarchy) && l >= 0 && r >= 0 && l != r) return l > r ? left : right;
  // Brackets, braces and parentheses are the classes 2 to 4; two of one class that differ face each other.
  if ((rules & rule::opposite_pair) && l >= 2 && l <= 4 && l == r && left != right) return U'|';
  if (rules & rule::big_x) {
    if (left == U'/' && right == U'\\') return U'|';
    if (left == U'\\' && right == U'/') return U'Y';
    if (left == U'>' && right == U'<') return U'X';
  }
  return kNotSmushed;
}

}  // namespace

char32_t smush(char32_t left, char32_t right, int rules, bool later_is_left) {
  if ((rules & rule::all) != 0) return by_rules(left, right, rules);
  if (left == fonts::kHardblank) return right;
  if (right == fonts::kHardblank) return left;
  return later_is_left ? left : right;
}

}  // namespace banner
