// Mirrors: the swaps the issue names, tables that are symmetric, and each
// mirror applied twice giving back the banner.
#include "cli/filters/mirror.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/filters/filters.hpp"
#include "cli/stage_fixture.hpp"

namespace cli::filters {
namespace {

// Writes one code point as UTF-8, so that a failing check names the character itself rather than
// its number.
std::string one(char32_t ch) {
  std::string s;
  core::append_utf8(s, ch);
  return s;
}

TEST(Mirrors, FlipSwapsLeftAndRight) {
  const std::u32string pairs = U"/\\()<>[]{}▌▐╔╗╚╝┌┐└┘bdpq`'";
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    SCOPED_TRACE(one(pairs[i]));
    EXPECT_EQ(flipped(pairs[i]), pairs[i + 1]);
    EXPECT_EQ(flipped(pairs[i + 1]), pairs[i]);
  }
  // ▀ and ▄ keep their shape here, as a flip moves nothing between top and bottom; the flop test
  // has them as a pair and ▌▐ among the unchanged.
  for (const char32_t same : std::u32string_view(U"|-_=▀▄█─│║═┼╬AoxX "))
    EXPECT_EQ(flipped(same), same) << one(same);
  EXPECT_EQ(flipped(U'├'), U'┤');
  EXPECT_EQ(flipped(U'╠'), U'╣');
  EXPECT_EQ(flipped(U'╒'), U'╕');
  EXPECT_EQ(flipped(U'╭'), U'╮');
}

TEST(Mirrors, FlopSwapsUpAndDown) {
  const std::u32string pairs = U"/\\▀▄╔╚╗╝┌└┐┘',v^_‾";
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    SCOPED_TRACE(one(pairs[i]));
    EXPECT_EQ(flopped(pairs[i]), pairs[i + 1]);
    EXPECT_EQ(flopped(pairs[i + 1]), pairs[i]);
  }
  for (const char32_t same : std::u32string_view(U"|-=█▌▐─│═║┼╬oxX "))
    EXPECT_EQ(flopped(same), same) << one(same);
  EXPECT_EQ(flopped(U'┬'), U'┴');
  EXPECT_EQ(flopped(U'╦'), U'╩');
  EXPECT_EQ(flopped(U'╭'), U'╰');
}

TEST(Mirrors, HalfATurnIsBothWhereTheirOrderDoesNotMatter) {
  // ┌ shows the rule: flipped it is ┐, then flopped ┘; flopped first it is └, then flipped ┘
  // again. The quotes and the comma stay out of this list because they break it.
  for (const char32_t ch : std::u32string_view(U"/\\()<>bdpqv^_‾▖▗▘▝▙▛▜▟╔╗╚╝┌┐└┘├┤╒╛▀▄!¡")) {
    SCOPED_TRACE(one(ch));
    EXPECT_EQ(rotated(ch), flopped(flipped(ch)));
    EXPECT_EQ(rotated(ch), flipped(flopped(ch)));
  }
  // The flip pairs ` with ' and the flop ' with ,: a half turn pairs ' with , and keeps `.
  EXPECT_EQ(rotated(U'\''), U',');
  // Here the order would matter: flopping , gives ', and flipping that gives `, yet the half turn
  // must give '.
  EXPECT_EQ(rotated(U','), U'\'');
  EXPECT_EQ(rotated(U'`'), U'`');
}

TEST(Mirrors, TablesAreSymmetric) {
  for (const auto* table : {&flip_table(), &flop_table(), &rotate_table()}) {
    // An empty table would pass the loop below without a single check.
    ASSERT_FALSE(table->empty());
    for (const auto& [from, to] : *table) {
      SCOPED_TRACE(one(from) + " -> " + one(to));
      EXPECT_NE(from, to);
      // The search needs the table sorted by pair, first character and then second, so a new entry
      // has to go in at its sorted place together with its reverse.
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
    // A mirror that did nothing would pass the round trip below, so one pass has to change the
    // rows.
    EXPECT_NE(stage_test::rows_of(once), stage_test::rows_of(banner));
    const banner::Canvas twice = mirrored(once, m);
    // Back to the banner, trailing blanks aside (a flip pads rows to the widest).
    ASSERT_EQ(twice.rows.size(), banner.rows.size());
    for (std::size_t y = 0; y < banner.rows.size(); ++y) {
      const auto& row = banner.rows[y];
      for (std::size_t x = 0; x < twice.rows[y].size(); ++x) {
        // Past the end of the original row only padding may stand, equal to a default cell in both
        // character and letter mark. For the empty fourth row that is every cell.
        const banner::Cell expected = x < row.size() ? row[x] : banner::Cell{};
        EXPECT_EQ(twice.rows[y][x].ch, expected.ch) << x << "," << y;
        EXPECT_EQ(twice.rows[y][x].letter, expected.letter) << x << "," << y;
      }
      // The other way round, a row that came back shorter may have lost nothing but blanks.
      for (std::size_t x = twice.rows[y].size(); x < row.size(); ++x) EXPECT_EQ(row[x].ch, U' ');
    }
  }
}

TEST(Mirrors, WhatEachMirrorMakesOfABanner) {
  const banner::Canvas banner = stage_test::canvas({"/‾\\ ┌", "|_  └─"});
  // The first row is five columns and the second six, so the first is padded on the right before
  // it is reversed, and that blank ends up in front of ┐.
  EXPECT_EQ(stage_test::rows_of(mirrored(banner, Mirror::flip)),
            (std::vector<std::string>{" ┐ /‾\\", "─┘  _|"}));
  EXPECT_EQ(stage_test::rows_of(mirrored(banner, Mirror::flop)),
            (std::vector<std::string>{"|‾  ┌─", "\\_/ └"}));
  EXPECT_EQ(stage_test::rows_of(mirrored(banner, Mirror::rotate_180)),
            (std::vector<std::string>{"─┐  ‾|", " ┘ \\_/"}));
}

TEST(Mirrors, FiltersApplyInTheOrderGiven) {
  const banner::Canvas banner = stage_test::canvas({"ab", "c"});
  // The frame goes on first and is mirrored with its content: "│ ab │" turns into "│ da │", while
  // ╭ and ╮ trade both places and shapes, which leaves the border looking the same.
  EXPECT_EQ(stage_test::rows_of(filtered(banner, {FrameStyle::rounded, Mirror::flip})),
            (std::vector<std::string>{"╭────╮", "│ da │", "│  c │", "╰────╯"}));
  // Frames and mirrors commute; two frames do not.
  EXPECT_EQ(stage_test::rows_of(filtered(stage_test::canvas({"x"}), {FrameStyle::single, FrameStyle::twin})),
            (std::vector<std::string>{"╔═══════╗", "║ ┌───┐ ║", "║ │ x │ ║", "║ └───┘ ║", "╚═══════╝"}));
  EXPECT_EQ(stage_test::rows_of(filtered(stage_test::canvas({"x"}), {FrameStyle::twin, FrameStyle::single})),
            (std::vector<std::string>{"┌───────┐", "│ ╔═══╗ │", "│ ║ x ║ │", "│ ╚═══╝ │", "└───────┘"}));
  // A frame adds a border and a blank on each side, four columns, and a mirror adds none: 4 + 0 +
  // 4. The nested frames above agree, taking x from one column to nine.
  EXPECT_EQ(added_width({FrameStyle::single, Mirror::flip, FrameStyle::twin}), 8);
}

}  // namespace
}  // namespace cli::filters
