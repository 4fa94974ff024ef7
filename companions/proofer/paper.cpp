// The printed page: light paper over rows 1-24, a one-column left margin and
// banners of up to 79 columns as the program saves them, three to a page.
#include "paper.hpp"

#include <algorithm>
#include <string_view>

#include "banner/renderer.hpp"
#include "core/colours.hpp"
#include "core/cp437.hpp"
#include "glancer/screen_text.hpp"

namespace proofer {
namespace {

using namespace core::colours;

using glancer::centred;
using glancer::Colour;
using glancer::colour;
using glancer::put;

// The screen's texts, places and colours.
constexpr Colour kPaper{kBlack, kLightGrey};
constexpr int kHeadingRow = 2, kNameColumn = 2, kFontColumn = 34;
// From column 2, 28 characters end in column 29, so even a cut name stays clear of the font count
// at column 34.
constexpr std::size_t kLongestName = 28;
// The banners fill rows 4-9, 11-16 and 18-23, with one blank row between neighbours.
constexpr int kBannerRows[] = {4, 11, 18};  // the first of each banner's six rows
constexpr int kBannerColumn = 2;            // after the left margin
constexpr Colour kKeys{kLightGrey, kBlack};
constexpr int kKeysRow = 25;
constexpr std::string_view kKeysText = " PgUp PgDn ↑ ↓  PAGES      ← → Tab N P  FONTS      Esc Q  RETURN";
constexpr int kNoticeRow = 12, kHintRow = 14;
constexpr std::string_view kUnreadable = "THIS FONT DATA FILE COULD NOT BE READ";
constexpr std::string_view kNothing = "THIS FONT HAS NOTHING TO PRINT";
constexpr std::string_view kNoFonts = "NO FONT DATA FILES (FONT-*.DAT) IN THIS DIRECTORY";
constexpr std::string_view kAnyKey = "PRESS ANY KEY TO RETURN";

void blank_paper(core::TextScreen& screen) {
  screen.reset_text_window();
  colour(screen, kPaper);
  screen.clear_screen();
  colour(screen, kKeys);
  // Converted before padding: an arrow takes several bytes in UTF-8 but one in CP437, so only here
  // does the string's length equal its columns.
  std::string keys = core::cp437(kKeysText);
  keys.resize(core::kColumns, ' ');
  put(screen, kKeysRow, 1, keys);
  // Leaves the paper colours set for whatever the caller puts next.
  colour(screen, kPaper);
}

}  // namespace

void draw_page(core::TextScreen& screen, const Sheet& sheet, const fonts::GlyphTable& table, int slot,
               const std::vector<std::vector<std::string>>& pages, int page) {
  blank_paper(screen);
  put(screen, kHeadingRow, kNameColumn, sheet.file_name.substr(0, kLongestName));
  put(screen, kHeadingRow, kFontColumn,
      "FONT " + std::to_string(sheet.number) + " OF " + std::to_string(sheet.count));
  // The heading is already drawn, so the notice still appears under the name of the font it
  // concerns. Past this check, page is a valid zero-based index into pages.
  if (!sheet.readable || pages.empty() || page < 0 || page >= static_cast<int>(pages.size())) {
    centred(screen, kNoticeRow, sheet.readable ? kNothing : kUnreadable);
    return;
  }
  const std::string number = "PAGE " + std::to_string(page + 1) + " OF " + std::to_string(pages.size());
  // Right-aligned with the last column free: on 80 columns, "PAGE 1 OF 3" has 11 characters and
  // covers columns 69 to 79.
  put(screen, kHeadingRow, core::kColumns - static_cast<int>(number.size()), number);

  const auto& banners = pages[page];
  for (std::size_t i = 0; i < banners.size() && i < std::size(kBannerRows); ++i) {
    // Pages hold texts, not pictures, so table and slot must be those the texts were broken for,
    // or a banner may outgrow the page.
    const auto built = banner::build_rows(table, slot, banners[i]);
    // Picture rows count from 1: for the second banner, row 1 lands on screen row 11 and row 6 on
    // 16.
    for (int row = 1; row <= 6; ++row) put(screen, kBannerRows[i] + row - 1, kBannerColumn, built.rows[row]);
  }
}

void draw_no_fonts(core::TextScreen& screen) {
  blank_paper(screen);
  centred(screen, kNoticeRow, kNoFonts);
  centred(screen, kHintRow, kAnyKey);
}

}  // namespace proofer
