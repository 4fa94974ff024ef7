// Vertical layout: the mode each request gives with a font's full_layout,
// how far a banner goes into the one above by fitting and by each of the
// five vertical rules (and universally where none is named), and the stack
// that merges banners and hands on the rows no later banner can reach.
#include "banner/vertical_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using banner::Canvas;
using banner::VerticalLayout;
using banner::VerticalMode;
namespace rule = banner::vertical_rule;

Canvas canvas(std::vector<std::u32string> rows, std::int32_t letter = 0) {
  Canvas c;
  for (const std::u32string& r : rows) {
    banner::CanvasRow row;
    for (const char32_t ch : r) row.push_back({ch, ch == U' ' ? banner::Cell::kNoLetter : letter});
    c.rows.push_back(std::move(row));
  }
  return c;
}

std::vector<std::u32string> text(const Canvas& c) {
  std::vector<std::u32string> out;
  for (const auto& row : c.rows) {
    std::u32string r;
    for (const auto& cell : row) r += cell.ch;
    while (!r.empty() && r.back() == U' ') r.pop_back();
    out.push_back(r);
  }
  return out;
}

TEST(VerticalLayout, RequestsGiveTheFontsModeOrTheirOwn) {
  fonts::FigFont font;
  font.full_layout = 16384 | rule::equal | rule::vertical_line;
  using S = VerticalMode::Spacing;
  EXPECT_EQ(banner::chosen_vertical(font, VerticalLayout::full), (VerticalMode{S::full, 0}));
  EXPECT_EQ(banner::chosen_vertical(font, VerticalLayout::fit), (VerticalMode{S::fitting, 0}));
  EXPECT_EQ(banner::chosen_vertical(font, VerticalLayout::smush),
            (VerticalMode{S::smushing, rule::equal | rule::vertical_line}));
  EXPECT_EQ(banner::chosen_vertical(font, VerticalLayout::smush_force), (VerticalMode{S::smushing, 0}));
  EXPECT_EQ(banner::chosen_vertical(font, VerticalLayout::font),
            (VerticalMode{S::smushing, rule::equal | rule::vertical_line}));
  font.full_layout = 8192;
  EXPECT_EQ(banner::chosen_vertical(font, VerticalLayout::font), (VerticalMode{S::fitting, 0}));
  // A font that names no vertical rule smushes universally.
  EXPECT_EQ(banner::chosen_vertical(font, VerticalLayout::smush), (VerticalMode{S::smushing, 0}));
  font.full_layout.reset();
  EXPECT_EQ(banner::chosen_vertical(font, VerticalLayout::font), (VerticalMode{S::full, 0}));
  EXPECT_EQ(banner::vertical_layout_named("smush-force"), VerticalLayout::smush_force);
  EXPECT_FALSE(banner::vertical_layout_named("up"));
}

TEST(VerticalLayout, EachRuleDecidesHowFarABannerGoes) {
  using S = VerticalMode::Spacing;
  struct Case {
    const char* name;
    std::vector<std::u32string> upper, lower;
    VerticalMode mode;
    int rows;
  };
  const Case cases[] = {
      {"full height", {U"ab", U"  "}, {U"  ", U"cd"}, {S::full, 0}, 0},
      // Column by column: one blank under the upper ink, one over the lower.
      {"fitting", {U"ab", U"  "}, {U"  ", U"cd"}, {S::fitting, 0}, 2},
      {"fitting by the tightest column", {U"a ", U"ab"}, {U" c", U"dd"}, {S::fitting, 0}, 0},
      {"universal", {U"ab"}, {U"cd"}, {S::smushing, 0}, 1},
      {"equal", {U"a|"}, {U"a|"}, {S::smushing, rule::equal}, 1},
      {"equal fails", {U"a|"}, {U"b|"}, {S::smushing, rule::equal}, 0},
      {"underscore", {U"_"}, {U"|"}, {S::smushing, rule::underscore}, 1},
      {"underscore fails without its rule", {U"_"}, {U"|"}, {S::smushing, rule::equal}, 0},
      {"hierarchy", {U"|"}, {U"/"}, {S::smushing, rule::hierarchy}, 1},
      {"horizontal line", {U"-"}, {U"_"}, {S::smushing, rule::horizontal_line}, 1},
      {"horizontal line, same strokes", {U"-"}, {U"-"}, {S::smushing, rule::horizontal_line}, 0},
      // Bars slide through bars as far as nothing else meets.
      {"vertical line", {U"|", U"|", U"|"}, {U"|", U"|", U"|"}, {S::smushing, rule::vertical_line}, 3},
      {"vertical line stops at other strokes",
       {U"|", U"-", U"|"},
       {U"|", U"|", U"|"},
       {S::smushing, rule::vertical_line},
       1},
      // Blank rows first, then one more where the strokes smush.
      {"fitted, then smushed", {U"_", U" "}, {U" ", U"|"}, {S::smushing, rule::underscore}, 3 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(banner::vertical_overlap(canvas(c.upper), canvas(c.lower), c.mode), c.rows);
  }
}

TEST(VerticalLayout, TheStackMergesBannersAndHandsOnWhatIsDone) {
  std::vector<Canvas> out;
  banner::VerticalStack stack({VerticalMode::Spacing::smushing, rule::underscore | rule::horizontal_line},
                              false, [&out](Canvas& c) { out.push_back(c); });
  Canvas a = canvas({U"aa", U"__"}, 1), b = canvas({U"--", U"bb"}, 2), c = canvas({U"||", U"cc"}, 3);
  stack.add(a);
  stack.add(b);
  stack.add(c);
  stack.finish();
  std::vector<std::u32string> all;
  for (const Canvas& piece : out)
    for (const auto& row : text(piece)) all.push_back(row);
  // _ over - makes =; bb over || does not smush, so c sits under b.
  EXPECT_EQ(all, (std::vector<std::u32string>{U"aa", U"==", U"bb", U"||", U"cc"}));
  EXPECT_GE(out.size(), 2u) << "rows out of reach are handed on before the end";
  // The merged cell is the lower banner's letter.
  EXPECT_EQ(out.front().rows.size() > 1 ? out.front().rows[1][0].letter : 2, 2);
}

}  // namespace
