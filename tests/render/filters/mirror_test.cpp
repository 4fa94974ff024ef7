// Mirrors: the swaps each mirror makes, tables that are symmetric, and each
// mirror applied twice giving back the banner.
#include "render/filters/mirror.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "render/filters/filters.hpp"
#include "render/stage_fixture.hpp"

namespace render::filters {
namespace {

std::string one(char32_t ch) {
  std::string s;
  core::append_utf8(s, ch);
  return s;
}

TEST(Mirrors, FlipAndFlopSwapTheirPairsAndKeepTheRest) {
  struct Case {
    const char* name;
    char32_t (*mirror)(char32_t);
    std::u32string_view pairs;  // swapped both ways
    std::u32string_view same;
    std::u32string_view one_way;  // from, to: box joints whose image is checked one way
  };
  const Case cases[] = {
      {"flip", flipped, U"/\\()<>[]{}▌▐╔╗╚╝┌┐└┘bdpq`'", U"|-_=▀▄█─│║═┼╬AoxX ", U"├┤╠╣╒╕╭╮"},
      {"flop", flopped, U"/\\▀▄╔╚╗╝┌└┐┘',v^_‾", U"|-=█▌▐─│═║┼╬oxX ", U"┬┴╦╩╭╰"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t i = 0; i < c.pairs.size(); i += 2) {
      SCOPED_TRACE(one(c.pairs[i]));
      EXPECT_EQ(c.mirror(c.pairs[i]), c.pairs[i + 1]);
      EXPECT_EQ(c.mirror(c.pairs[i + 1]), c.pairs[i]);
    }
    for (const char32_t same : c.same) EXPECT_EQ(c.mirror(same), same) << one(same);
    for (std::size_t i = 0; i < c.one_way.size(); i += 2)
      EXPECT_EQ(c.mirror(c.one_way[i]), c.one_way[i + 1]) << one(c.one_way[i]);
  }
}

TEST(Mirrors, HalfATurnIsBothWhereTheirOrderDoesNotMatter) {
  for (const char32_t ch : std::u32string_view(U"/\\()<>bdpqv^_‾▖▗▘▝▙▛▜▟╔╗╚╝┌┐└┘├┤╒╛▀▄!¡")) {
    SCOPED_TRACE(one(ch));
    EXPECT_EQ(rotated(ch), flopped(flipped(ch)));
    EXPECT_EQ(rotated(ch), flipped(flopped(ch)));
  }
  // The flip pairs ` with ' and the flop ' with ,: a half turn pairs ' with , and keeps `.
  EXPECT_EQ(rotated(U'\''), U',');
  EXPECT_EQ(rotated(U','), U'\'');
  EXPECT_EQ(rotated(U'`'), U'`');
}

TEST(Mirrors, TablesAreSymmetric) {
  for (const auto* table : {&flip_table(), &flop_table(), &rotate_table()}) {
    ASSERT_FALSE(table->empty());
    for (const auto& [from, to] : *table) {
      SCOPED_TRACE(one(from) + " -> " + one(to));
      EXPECT_NE(from, to);
      EXPECT_TRUE(std::binary_search(table->begin(), table->end(), std::pair{to, from}));
      // Each character has one image: a table never swaps one character two ways.
      EXPECT_EQ(std::count_if(table->begin(), table->end(), [&](const auto& p) { return p.first == from; }),
                1);
    }
  }
}

TEST(Mirrors, EachAppliedTwiceGivesBackTheBanner) {
  // Rows of unequal length, box lines, blocks and letters, with their letter marks.
  const banner::Canvas banner =
      stage_test::canvas({" __  ╔═╗ ▄▀▌", "|  \\ ╠╦╝ █▄▐ (b)", "|__/ ║╚═ ▝▘  <p>", "", "  ┌┴┐ ╭╯ `v'"},
                         {".00..1112223", "000..111.222.444", "000..111.22..555", "", "..666.77.888"});
  for (const Mirror m : {Mirror::flip, Mirror::flop, Mirror::rotate_180}) {
    SCOPED_TRACE(static_cast<int>(m));
    const banner::Canvas once = mirrored(banner, m);
    EXPECT_NE(stage_test::rows_of(once), stage_test::rows_of(banner));
    const banner::Canvas twice = mirrored(once, m);
    // Back to the banner, trailing blanks aside (a flip pads rows to the widest).
    ASSERT_EQ(twice.rows.size(), banner.rows.size());
    for (std::size_t y = 0; y < banner.rows.size(); ++y) {
      const auto& row = banner.rows[y];
      for (std::size_t x = 0; x < twice.rows[y].size(); ++x) {
        const banner::Cell expected = x < row.size() ? row[x] : banner::Cell{};
        EXPECT_EQ(twice.rows[y][x].ch, expected.ch) << x << "," << y;
        EXPECT_EQ(twice.rows[y][x].letter, expected.letter) << x << "," << y;
      }
      for (std::size_t x = twice.rows[y].size(); x < row.size(); ++x) EXPECT_EQ(row[x].ch, U' ');
    }
  }
}

TEST(Mirrors, WhatEachMirrorMakesOfABanner) {
  const banner::Canvas banner = stage_test::canvas({"/‾\\ ┌", "|_  └─"});
  EXPECT_EQ(stage_test::rows_of(mirrored(banner, Mirror::flip)),
            (std::vector<std::string>{" ┐ /‾\\", "─┘  _|"}));
  EXPECT_EQ(stage_test::rows_of(mirrored(banner, Mirror::flop)),
            (std::vector<std::string>{"|‾  ┌─", "\\_/ └"}));
  EXPECT_EQ(stage_test::rows_of(mirrored(banner, Mirror::rotate_180)),
            (std::vector<std::string>{"─┐  ‾|", " ┘ \\_/"}));
}

TEST(Mirrors, FiltersApplyInTheOrderGiven) {
  const banner::Canvas banner = stage_test::canvas({"ab", "c"});
  EXPECT_EQ(stage_test::rows_of(filtered(banner, {FrameStyle::rounded, Mirror::flip})),
            (std::vector<std::string>{"╭────╮", "│    │", "│ da │", "│  c │", "│    │", "╰────╯"}));
  // Frames and mirrors commute; two frames do not.
  EXPECT_EQ(stage_test::rows_of(filtered(stage_test::canvas({"x"}), {FrameStyle::single, FrameStyle::twin})),
            (std::vector<std::string>{"╔═══════╗", "║       ║", "║ ┌───┐ ║", "║ │   │ ║", "║ │ x │ ║",
                                      "║ │   │ ║", "║ └───┘ ║", "║       ║", "╚═══════╝"}));
  EXPECT_EQ(stage_test::rows_of(filtered(stage_test::canvas({"x"}), {FrameStyle::twin, FrameStyle::single})),
            (std::vector<std::string>{"┌───────┐", "│       │", "│ ╔═══╗ │", "│ ║   ║ │", "│ ║ x ║ │",
                                      "│ ║   ║ │", "│ ╚═══╝ │", "│       │", "└───────┘"}));
  EXPECT_EQ(added_width({FrameStyle::single, Mirror::flip, FrameStyle::twin}), 8);
}

}  // namespace
}  // namespace render::filters
