// glancer's screen: heading on row 1 (file, font, page, codes), the page's
// labels and pictures on rows 2-24, the keys on row 25.
#include "view.hpp"

#include <algorithm>
#include <string_view>

#include "core/colours.hpp"
#include "core/cp437.hpp"
#include "screen_text.hpp"

namespace glancer {
namespace {

using namespace core::colours;

// The screen's texts, places and colours.
constexpr Colour kScreen{kLightGrey, kBlack};
constexpr Colour kHeading{kWhite, kBlue};
constexpr int kHeadingRow = 1, kNameColumn = 2, kFontColumn = 32, kPageColumn = 48, kCodesColumn = 64;
// From column 2 a name of 28 characters ends at column 29, clear of the font number at column 32.
constexpr std::size_t kLongestName = 28;
constexpr Colour kLabel{kYellow, kBlack};
constexpr Colour kPicture{kWhite, kBlack};
constexpr Colour kKeys{kBlack, kLightGrey};
constexpr int kKeysRow = 25;
constexpr std::string_view kKeysText =
    " PgUp PgDn ↑ ↓  CHARACTERS      ← → Tab N P  FONTS      Esc Q  RETURN";
constexpr Colour kNotice{kLightRed, kBlack};
constexpr int kNoticeRow = 12, kHintRow = 14;
constexpr std::string_view kUnreadable = "THIS FONT DATA FILE COULD NOT BE READ";
constexpr std::string_view kNoFonts = "NO FONT DATA FILES (FONT-*.DAT) IN THIS DIRECTORY";
constexpr std::string_view kAnyKey = "PRESS ANY KEY TO RETURN";
constexpr std::string_view kTitle = " GLANCER";

// Converts before resizing, because the arrows take several bytes in UTF-8 but one in CP437. The
// resize then pads or cuts to exactly 80 columns, so the whole row takes the bar's colour.
void bar(core::TextScreen& screen, int row, Colour c, std::string_view utf8) {
  colour(screen, c);
  std::string text = core::cp437(utf8);
  text.resize(core::kColumns, ' ');
  put(screen, row, 1, text);
}

void start(core::TextScreen& screen) {
  screen.reset_text_window();
  colour(screen, kScreen);
  screen.clear_screen();
}

}  // namespace

void draw_font_page(core::TextScreen& screen, const FontView& font, const fonts::GlyphTable& table, int slot,
                    const std::vector<Page>& pages, int page) {
  start(screen);
  // The bar fills the row, so it has to come before the name and numbers printed over it, which
  // use the colour it leaves set.
  bar(screen, kHeadingRow, kHeading, "");
  put(screen, kHeadingRow, kNameColumn, font.file_name.substr(0, kLongestName));
  put(screen, kHeadingRow, kFontColumn,
      "FONT " + std::to_string(font.number) + " OF " + std::to_string(font.count));
  bar(screen, kKeysRow, kKeys, kKeysText);

  // An empty font still gets pages, since each label has a width of its own, so `readable` is what
  // tells a failed load. The heading then shows the file and font number but no page or codes.
  if (!font.readable || page < 0 || page >= static_cast<int>(pages.size()) || pages[page].items.empty()) {
    colour(screen, kNotice);
    centred(screen, kNoticeRow, kUnreadable);
    return;
  }
  const auto& items = pages[page].items;
  // The keys bar and its colour came in between, so the heading colour is set again.
  colour(screen, kHeading);
  put(screen, kHeadingRow, kPageColumn,
      "PAGE " + std::to_string(page + 1) + " OF " + std::to_string(pages.size()));
  put(screen, kHeadingRow, kCodesColumn,
      "CODES " + std::to_string(items.front().code) + "-" + std::to_string(items.back().code));

  for (const Placement& item : items) {
    colour(screen, kLabel);
    put(screen, item.row, item.column, label_of(item.code));
    colour(screen, kPicture);
    for (int row = 1; row <= 6; ++row) {
      const std::string_view picture = table.entry(slot, item.code, row);
      // Cutting to the placed width matters for a picture wider than the screen. A label on row 18
      // has its picture on rows 19 to 24, just above the keys.
      put(screen, item.row + row, item.column, picture.substr(0, static_cast<std::size_t>(item.width)));
    }
  }
}

void draw_no_fonts(core::TextScreen& screen) {
  start(screen);
  bar(screen, kHeadingRow, kHeading, kTitle);
  colour(screen, kNotice);
  centred(screen, kNoticeRow, kNoFonts);
  colour(screen, kScreen);
  centred(screen, kHintRow, kAnyKey);
}

}  // namespace glancer
