// glancer's page layout: every character once and in order, bands that never
// overlap or pass column 80, and a new band only when the next one does not fit.
#include <gtest/gtest.h>

#include <functional>

#include "core/cp437.hpp"
#include "glancer/pages.hpp"
#include "glancer/view.hpp"
#include "support/screen_check.hpp"

namespace {

using glancer::lay_out_pages;

// A font in slot 1 whose every picture is `width_of(code)` columns wide.
fonts::GlyphTable font_of_widths(const std::function<int(int)>& width_of) {
  // Rows and codes both count from 1. A width of 0 stores an empty string in all six rows, which
  // is how the Empty case gives a font with no pictures.
  fonts::GlyphTable table;
  for (int code = 1; code <= fonts::kLastCode; ++code)
    for (int row = 1; row <= 6; ++row) table.set(1, code, row, std::string(width_of(code), '#'));
  return table;
}

struct FontCase {
  const char* name;
  std::function<int(int)> width_of;
};

// GoogleTest finds this by argument lookup and prints a failing case by its name.
void PrintTo(const FontCase& c, std::ostream* os) {
  *os << c.name;
}

class GlancerLayout : public ::testing::TestWithParam<FontCase> {};

TEST_P(GlancerLayout, ShowsEveryCodeOnceWithinTheScreen) {
  const auto table = font_of_widths(GetParam().width_of);
  const auto pages = lay_out_pages(table, 1);
  // Not reset between pages, so the check covers order across page breaks as well as within a
  // page.
  int expected_code = 1;
  for (const auto& page : pages) {
    ASSERT_FALSE(page.items.empty());
    // Cleared for each page, so a page's first item is held to row 2, column 1 below.
    const glancer::Placement* previous = nullptr;
    for (const auto& item : page.items) {
      EXPECT_EQ(item.code, expected_code++);
      // An item is as wide as the wider of its label and its picture, so an empty picture still
      // takes its label's width. The cap at 80 matters for code 65 of the Mixed font, whose 100
      // columns count as 80.
      const int wanted = std::max(static_cast<int>(glancer::label_of(item.code).size()),
                                  glancer::picture_width(table, 1, item.code));
      EXPECT_EQ(item.width, std::min(80, wanted)) << item.code;
      EXPECT_GE(item.column, 1);
      // Columns count from 1, so the last one an item covers is column + width - 1.
      EXPECT_LE(item.column + item.width - 1, 80) << item.code;
      // Three bands fill a page. A band's label is on its first row and the six picture rows
      // follow, so the band at row 2 reaches row 8 and the next starts at 10.
      EXPECT_TRUE(item.row == 2 || item.row == 10 || item.row == 18) << item.row;
      if (previous && previous->row == item.row) {
        EXPECT_GE(item.column, previous->column + previous->width + glancer::kColumnGap);
      } else if (previous) {
        // A new band: on the next band's row, at column 1, because the item did not fit.
        EXPECT_EQ(item.row, previous->row + glancer::kBandRows);
        EXPECT_EQ(item.column, 1);
        // Where the item would have ended had it stayed in the band: past column 80, or the break
        // came too early.
        EXPECT_GT(previous->column + previous->width + glancer::kColumnGap + item.width - 1, 80);
      } else {
        EXPECT_EQ(item.row, 2);
        EXPECT_EQ(item.column, 1);
      }
      previous = &item;
    }
  }
  EXPECT_EQ(expected_code, 158);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, GlancerLayout,
    ::testing::Values(FontCase{"Empty", [](int) { return 0; }}, FontCase{"Narrow", [](int) { return 3; }},
                      FontCase{"Wide", [](int) { return 12; }}, FontCase{"FullWidth", [](int) { return 80; }},
                      FontCase{"Mixed", [](int code) { return code == 65 ? 100 : code % 17; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlancerLayout, TwelveColumnPicturesGoFiveToABand) {
  const auto pages = lay_out_pages(font_of_widths([](int) { return 12; }), 1);
  ASSERT_EQ(pages.size(), 11u);  // 15 a page, 157 characters
  EXPECT_EQ(pages[0].items.size(), 15u);
  // With a gap of 2 the items start at 1, 15, 29, 43 and 57. A sixth would start at 71 and end at
  // 82, so it opens the second band.
  const auto& sixth = pages[0].items[5];
  EXPECT_EQ(sixth.code, 6);
  EXPECT_EQ(sixth.row, 10);
  EXPECT_EQ(pages[0].items[4].column, 57);
  EXPECT_EQ(pages[1].items.front().code, 16);
  // Ten full pages hold codes 1 to 150, which leaves 151 to 157.
  EXPECT_EQ(pages[10].items.size(), 7u);
  EXPECT_EQ(glancer::page_of_code(pages, 15), 0);
  EXPECT_EQ(glancer::page_of_code(pages, 16), 1);
  EXPECT_EQ(glancer::page_of_code(pages, 157), 10);
}

TEST(GlancerLayout, PictureWiderThanTheScreenHasABandOfItsOwn) {
  const auto pages = lay_out_pages(font_of_widths([](int code) { return code == 65 ? 100 : 3; }), 1);
  struct Spot {
    std::size_t page;
    glancer::Placement item;
  };
  std::vector<Spot> spots;  // by code, from code 1
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const auto& item : pages[p].items) spots.push_back({p, item});
  ASSERT_EQ(spots.size(), 157u);
  // Rows repeat from page to page, so a band is told apart by page and row together. Code n sits
  // at index n - 1, which the size check above makes valid.
  const auto band = [&](int code) { return std::pair(spots[code - 1].page, spots[code - 1].item.row); };
  EXPECT_EQ(spots[64].item.column, 1);
  EXPECT_EQ(spots[64].item.width, 80);
  EXPECT_NE(band(64), band(65));
  EXPECT_NE(band(66), band(65));
}

TEST(GlancerView, PageShowsLabelsOverPictures) {
  fonts::GlyphTable table;
  // Each row ends in its own number, so the checks below can tell which picture row reached which
  // screen row.
  for (int row = 1; row <= 6; ++row) table.set(1, 1, row, core::cp437("█▀█") + std::to_string(row));
  const auto pages = lay_out_pages(table, 1);
  core::TextScreen screen;
  glancer::draw_font_page(screen, {"font-xy.dat", 2, 3, true}, table, 1, pages, 0);
  EXPECT_TRUE(testing_support::has_text(screen, 1, 2, "font-xy.dat", 15, 1));
  EXPECT_TRUE(testing_support::has_text(screen, 1, 32, "FONT 2 OF 3"));
  EXPECT_TRUE(testing_support::has_text(screen, 1, 48, "PAGE 1 OF " + std::to_string(pages.size())));
  EXPECT_TRUE(testing_support::has_text(screen, 2, 1, "1 ☺", 14, 0));
  EXPECT_TRUE(testing_support::has_text(screen, 3, 1, "█▀█1", 15, 0));
  EXPECT_TRUE(testing_support::has_text(screen, 8, 1, "█▀█6", 15, 0));
  EXPECT_TRUE(testing_support::has_text(screen, 25, 2, "PgUp PgDn", 0, 7));

  // Drawn over the same screen: the blanks expected at row 3 show that the picture from the first
  // call is gone.
  glancer::draw_font_page(screen, {"font-xy.dat", 2, 3, false}, table, 1, pages, 0);
  EXPECT_TRUE(testing_support::has_text(screen, 12, 22, "THIS FONT DATA FILE COULD NOT BE READ", 12, 0));
  EXPECT_TRUE(testing_support::has_text(screen, 3, 1, "    "));
}

}  // namespace
