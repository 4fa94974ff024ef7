// A font's own layout from its header, and the mode each layout option
// gives with it.
#include "banner/layout_mode.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using banner::FontLayout;
using banner::LayoutChoice;
using banner::LayoutMode;
using banner::Spacing;

struct HeaderCase {
  const char* name;
  int old_layout;
  // Empty when the header lacks this field; old_layout then decides alone.
  std::optional<int> full_layout;
  FontLayout layout;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// without it a failing case is shown as raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* os) {
  *os << c.name;
}

class FontLayoutOf : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(FontLayoutOf, ReadsTheHeadersLayout) {
  const HeaderCase& c = GetParam();
  fonts::FigFont font;
  font.old_layout = c.old_layout;
  font.full_layout = c.full_layout;
  EXPECT_EQ(banner::font_layout(font), c.layout);
}

// In old_layout -1 is full width, 0 fitting and a positive value the smushing rules. In
// full_layout bit 64 asks for fitting, 128 for smushing, and the low six bits are the rules: 143 =
// 128 + 15 gives smushing with rules 15. Bits from 256 up drop out, so 576 = 512 + 64 is plain
// fitting. With neither 64 nor 128 set the result is full width, yet the rules are kept.
INSTANTIATE_TEST_SUITE_P(
    Headers, FontLayoutOf,
    ::testing::Values(HeaderCase{"OldFullWidth", -1, std::nullopt, {Spacing::full_width, 0}},
                      HeaderCase{"OldFitting", 0, std::nullopt, {Spacing::fitting, 0}},
                      HeaderCase{"OldSmushingRules", 15, std::nullopt, {Spacing::smushing, 15}},
                      HeaderCase{"FullSmushingRules", 15, 24463, {Spacing::smushing, 15}},
                      HeaderCase{"FullFittingVerticalBitsIgnored", 0, 576, {Spacing::fitting, 0}},
                      HeaderCase{"FullUniversal", 0, 1920, {Spacing::smushing, 0}},
                      HeaderCase{"FullFullWidth", -1, 0, {Spacing::full_width, 0}},
                      HeaderCase{"FullWidthKeepingRulesForLater", -1, 15, {Spacing::full_width, 15}},
                      HeaderCase{"SmushingOverridesFitting", 0, 64 + 128 + 3, {Spacing::smushing, 3}},
                      HeaderCase{"FullLayoutWinsOverOld", -1, 143, {Spacing::smushing, 15}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChoiceCase {
  const char* name;
  FontLayout font;
  banner::LayoutRequest request;
  LayoutMode mode;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class ChosenLayout : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChosenLayout, GivesTheMode) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(banner::chosen_layout(c.font, c.request), c.mode);
}

constexpr FontLayout kRuled{Spacing::smushing, 15};       // standard.flf
constexpr FontLayout kFitted{Spacing::fitting, 0};        // block.flf
constexpr FontLayout kUniversal{Spacing::smushing, 0};    // mini.flf
// Its rules are not in force by default, so it tells a request that takes up the stored rules from
// one that keeps the font's spacing.
constexpr FontLayout kWideRuled{Spacing::full_width, 5};  // full width, rules for when asked
constexpr LayoutMode kFull{Spacing::full_width, 0};
constexpr LayoutMode kFit{Spacing::fitting, 0};
constexpr LayoutMode kSmushAny{Spacing::smushing, 0};

// n must lie in -2..63: outside it layout_number gives an empty optional, which must not be
// dereferenced.
banner::LayoutRequest number(int n) {
  return *banner::layout_number(n);
}

// A plain smushing request leaves kFitted at fitting, as that font has no rules and does not smush
// by itself; the forced one turns it into smushing without rules. kUniversal has no rules either
// but already smushes, so the plain request leaves it smushing. A number sets the font's own
// layout aside: 0 on kRuled gives fitting with no rules left, though the font smushes by 15.
INSTANTIATE_TEST_SUITE_P(
    Options, ChosenLayout,
    ::testing::Values(
        ChoiceCase{"DefaultIsTheFontsOwn", kRuled, {}, {Spacing::smushing, 15}},
        ChoiceCase{"FullWidth", kRuled, {LayoutChoice::full_width}, kFull},
        ChoiceCase{"Fitting", kRuled, {LayoutChoice::fitting}, kFit},
        ChoiceCase{"SmushByTheRules", kRuled, {LayoutChoice::smushing}, {Spacing::smushing, 15}},
        ChoiceCase{
            "SmushAFullWidthFontByItsRules", kWideRuled, {LayoutChoice::smushing}, {Spacing::smushing, 5}},
        ChoiceCase{"SmushWithoutRulesKeepsTheDefault", kFitted, {LayoutChoice::smushing}, kFit},
        ChoiceCase{"SmushAUniversalFont", kUniversal, {LayoutChoice::smushing}, kSmushAny},
        ChoiceCase{
            "ForcedSmushingKeepsTheRules", kRuled, {LayoutChoice::forced_smushing}, {Spacing::smushing, 15}},
        ChoiceCase{
            "ForcedSmushingWithoutRulesIsUniversal", kFitted, {LayoutChoice::forced_smushing}, kSmushAny},
        ChoiceCase{"OverlappingIgnoresTheRules", kRuled, {LayoutChoice::overlapping}, kSmushAny},
        ChoiceCase{"NumberMinusTwoIsTheFontsOwn", kFitted, number(-2), kFit},
        ChoiceCase{"NumberMinusOneIsFullWidth", kRuled, number(-1), kFull},
        ChoiceCase{"NumberZeroIsFitting", kRuled, number(0), kFit},
        ChoiceCase{"NumberGivesItsRules", kFitted, number(17), {Spacing::smushing, 17}},
        ChoiceCase{"NumberAllRules", kWideRuled, number(63), {Spacing::smushing, 63}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each end is checked on both sides; 63 is all six rule bits set.
TEST(LayoutNumber, TakesMinusTwoTo63Only) {
  EXPECT_FALSE(banner::layout_number(-3));
  EXPECT_FALSE(banner::layout_number(64));
  EXPECT_TRUE(banner::layout_number(-2));
  EXPECT_TRUE(banner::layout_number(63));
}

}  // namespace
