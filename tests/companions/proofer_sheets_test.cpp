// proofer's sheets: sample lines broken into banners that fit the printed
// width, at blanks where words fit and inside words that do not, and pages
// of three banners drawn dark on light.
#include <gtest/gtest.h>

#include "proofer/paper.hpp"
#include "proofer/sheets.hpp"
#include "support/screen_check.hpp"

namespace {

// Letters A-Z ten columns wide, blank four, 'W' eleven in row 3 only, '.' no picture.
fonts::GlyphTable proof_font() {
  fonts::GlyphTable table;
  for (int row = 1; row <= 6; ++row) {
    for (int c = 'A'; c <= 'Z'; ++c) table.set(1, c, row, std::string(10, static_cast<char>(c)));
    table.set(1, ' ', row, std::string(4, ' '));
    // This second set replaces the ten-column W that the loop stored for the same row, so it has
    // to come after the loop.
    table.set(1, 'W', row, std::string(row == 3 ? 11 : 10, 'W'));
  }
  return table;
}

struct BreakCase {
  const char* name;
  std::string sample;
  int limit;
  std::vector<std::string> banners;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BreakCase; without it a failing case is printed as raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << c.name;
}

class ProofBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(ProofBreaking, BannersFitThePage) {
  const auto& c = GetParam();
  const auto table = proof_font();
  const auto banners = proofer::break_into_banners(table, 1, c.sample, c.limit);
  EXPECT_EQ(banners, c.banners);
  // Checked apart from the expected list, so a wrong expectation cannot hide a banner that is too
  // wide.
  for (const auto& b : banners) EXPECT_LE(proofer::banner_width(table, 1, b), c.limit) << b;
}

// The limit is inclusive: seven letters make 70 columns and fit a limit of 70, while 69 holds six
// and moves G on. A word too long for one banner starts a fresh one: AB stands alone, although AB
// and a blank take 24 of the 79 columns and leave room for five letters. The case names become
// part of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Samples, ProofBreaking,
    ::testing::Values(
        // 30 + 4 + 30 = 64 fits 79; a third word would make 98.
        BreakCase{"WordsAtBlanks", "AAA BBB CCC", 79, {"AAA BBB", "CCC"}},
        BreakCase{"ExactlyTheLimit", "ABCDEFG", 70, {"ABCDEFG"}},
        BreakCase{"OneColumnOver", "ABCDEFG", 69, {"ABCDEF", "G"}},
        BreakCase{"LongWordSpread", "ABCDEFGHIJKLMNOPQRST", 79, {"ABCDEFG", "HIJKLMN", "OPQRST"}},
        BreakCase{"LongWordAfterShort", "AB ABCDEFGHIJ", 79, {"AB", "ABCDEFG", "HIJ"}},
        BreakCase{"BlanksCollapse", "  AB    CD  ", 79, {"AB CD"}},
        // W is 11 wide in one row: the widest row decides.
        BreakCase{"WidestRowCounts", "WWWWWWWW", 79, {"WWWWWWW", "W"}},
        BreakCase{"NothingToPrint", "... ..", 79, {}}, BreakCase{"PictureWiderThanThePage", "AB", 9, {}},
        BreakCase{"Empty", "", 79, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProofPages, ThreeBannersToAPage) {
  const auto table = proof_font();
  const auto pages = proofer::proof_pages(table, 1, 79);
  std::vector<std::string> all;
  for (const auto& sample : proofer::sample_lines())
    for (const auto& b : proofer::break_into_banners(table, 1, sample, 79)) all.push_back(b);
  // The size formula below subtracts one from an unsigned count, which would wrap round on an
  // empty list.
  ASSERT_FALSE(all.empty());
  std::vector<std::string> paged;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Pages before the last are full and the last holds the remainder: seven banners give 6 % 3 +
    // 1 = 1, six give 5 % 3 + 1 = 3.
    EXPECT_EQ(pages[i].size(), i + 1 < pages.size() ? 3u : (all.size() - 1) % 3 + 1);
    paged.insert(paged.end(), pages[i].begin(), pages[i].end());
  }
  EXPECT_EQ(paged, all);
  EXPECT_EQ(all.front(), "THE");  // code 155 has no picture here; THE QUICK is 84 wide
}

TEST(ProofPaper, BannersStandDarkOnLightWithinTheMargins) {
  const auto table = proof_font();
  const std::vector<std::vector<std::string>> pages{{"AB", "C"}, {"D"}};
  core::TextScreen screen;
  // The page index counts from 0 but the heading from 1, so index 0 reads PAGE 1 OF 2.
  proofer::draw_page(screen, {"FONT-ZZ.DAT", 1, 4, true}, table, 1, pages, 0);
  EXPECT_TRUE(testing_support::has_text(screen, 2, 2, "FONT-ZZ.DAT", 0, 7));
  EXPECT_TRUE(testing_support::has_text(screen, 2, 34, "FONT 1 OF 4", 0, 7));
  EXPECT_TRUE(testing_support::has_text(screen, 2, 69, "PAGE 1 OF 2", 0, 7));
  EXPECT_TRUE(testing_support::has_text(screen, 4, 1, " AAAAAAAAAABBBBBBBBBB ", 0, 7));
  EXPECT_TRUE(testing_support::has_text(screen, 9, 2, "AAAAAAAAAABBBBBBBBBB", 0, 7));
  EXPECT_TRUE(testing_support::has_text(screen, 11, 2, "CCCCCCCCCC", 0, 7));
  // Banners start seven rows apart, six of picture and one blank: 4, 11 and 18. This page has two,
  // so the third place stays blank and D waits for the next page.
  EXPECT_TRUE(testing_support::has_text(screen, 18, 2, "          ", 0, 7));
  EXPECT_TRUE(testing_support::has_text(screen, 24, 1, std::string(80, ' '), 0, 7));
  EXPECT_TRUE(testing_support::has_text(screen, 25, 2, "PgUp PgDn", 7, 0));

  // The same screen is drawn again, now with the last field false and no pages, and shows a
  // message in place of banners.
  proofer::draw_page(screen, {"FONT-ZZ.DAT", 1, 4, false}, table, 1, {}, 0);
  EXPECT_TRUE(testing_support::has_text(screen, 12, 22, "THIS FONT DATA FILE COULD NOT BE READ", 0, 7));
}

}  // namespace
