// The sub-character two smushed letters share, rule by rule.
#include "banner/smushing.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "banner/layout_mode.hpp"
#include "fonts/fig_font.hpp"

namespace {

constexpr char32_t kHard = fonts::kHardblank;
// An empty result means the two sub-characters do not share a column. Typed as an optional, it
// compares directly with what banner::smushed returns.
constexpr std::optional<char32_t> kNone = std::nullopt;

// One call and its answer. The table below fills the fields by position, so reordering them here
// means reordering each row there.
struct SmushCase {
  const char* name;
  char32_t left, right;
  // A set of bits, so hardblank | equal puts two rules in force. Zero stands for universal
  // smushing, not for none: 'a' and 'b' give 'b' under 0, but nothing under equal | underscore.
  int rules;
  // Which side was set later. It decides universal smushing between two visible characters: 'a'
  // and 'b' under 0 show 'b' when this is false and 'a' when it is true.
  bool later_is_left;
  std::optional<char32_t> shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SmushCase. A failure then shows the case's name instead of the raw bytes of the struct.
void PrintTo(const SmushCase& c, std::ostream* os) {
  *os << c.name;
}

class Smushed : public ::testing::TestWithParam<SmushCase> {};

TEST_P(Smushed, GivesTheRulesSubcharacter) {
  const SmushCase& c = GetParam();
  EXPECT_EQ(banner::smushed(c.left, c.right, c.rules, c.later_is_left), c.shown);
}

using namespace banner::rule;

INSTANTIATE_TEST_SUITE_P(
    Rules, Smushed,
    ::testing::Values(SmushCase{"EqualJoinsTheSame", U'|', U'|', equal, false, U'|'},
                      SmushCase{"EqualJoinsAnyCharacter", U'é', U'é', equal, false, U'é'},
                      SmushCase{"EqualLeavesDifferentApart", U'|', U'/', equal, false, kNone},
                      SmushCase{"EqualDoesNotJoinHardblanks", kHard, kHard, equal, false, kNone},
                      SmushCase{"UnderscoreGivesWayOnTheLeft", U'_', U'/', underscore, false, U'/'},
                      SmushCase{"UnderscoreGivesWayOnTheRight", U'}', U'_', underscore, false, U'}'},
                      SmushCase{"UnderscoreOnlyToTheListedOnes", U'_', U'x', underscore, false, kNone},
                      SmushCase{"HierarchyLaterClassWins", U'|', U'/', hierarchy, false, U'/'},
                      SmushCase{"HierarchyEitherOrder", U'>', U'[', hierarchy, false, U'>'},
                      SmushCase{"HierarchyBracesOverBrackets", U'{', U']', hierarchy, false, U'{'},
                      SmushCase{"HierarchySameClassDoesNotSmush", U'/', U'\\', hierarchy, false, kNone},
                      SmushCase{"OppositeBrackets", U'[', U']', opposite_pair, false, U'|'},
                      SmushCase{"OppositeBracesReversed", U'}', U'{', opposite_pair, false, U'|'},
                      SmushCase{"OppositeParentheses", U')', U'(', opposite_pair, false, U'|'},
                      SmushCase{"OppositeMixedPairsDoNotSmush", U'(', U']', opposite_pair, false, kNone},
                      SmushCase{"BigXSlashes", U'/', U'\\', big_x, false, U'|'},
                      SmushCase{"BigXBackslashes", U'\\', U'/', big_x, false, U'Y'},
                      SmushCase{"BigXAngles", U'>', U'<', big_x, false, U'X'},
                      SmushCase{"BigXNotOutwardAngles", U'<', U'>', big_x, false, kNone},
                      SmushCase{"HardblanksJoin", kHard, kHard, hardblank, false, kHard},
                      SmushCase{"HardblankRuleOnlyForTwo", kHard, U'|', hardblank | equal, false, kNone},
                      SmushCase{"NoRuleOfTheFontMatches", U'a', U'b', equal | underscore, false, kNone},
                      SmushCase{"UniversalLaterOnTheRight", U'a', U'b', 0, false, U'b'},
                      SmushCase{"UniversalLaterOnTheLeft", U'a', U'b', 0, true, U'a'},
                      SmushCase{"UniversalHardblankGivesWayToTheEarlier", U'x', kHard, 0, false, U'x'},
                      SmushCase{"UniversalHardblankGivesWayToTheLater", kHard, U'x', 0, true, U'x'},
                      SmushCase{"UniversalTwoHardblanks", kHard, kHard, 0, false, kHard}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
