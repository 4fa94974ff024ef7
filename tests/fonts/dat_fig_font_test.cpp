// A DAT font seen as a FigFont: cut to the rows its pictures draw in, keyed
// by Unicode, blank rows and blank pictures kept, the sample left out.
#include "fonts/dat_fig_font.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSlot = 1;

void set_rows(fonts::GlyphTable& t, int code, const std::vector<std::string>& rows) {
  for (int r = 1; r <= 6; ++r) t.set(kSlot, code, r, rows[static_cast<std::size_t>(r - 1)]);
}

std::u32string row(const fonts::FigFont& f, char32_t ch, int r) {
  const fonts::FigGlyph* g = f.glyph(ch);
  return g ? std::u32string(g->row(r)) : U"(none)";
}

std::unique_ptr<fonts::GlyphTable> table() {
  auto t = std::make_unique<fonts::GlyphTable>();
  // H draws rows 2 to 5 with a blank row 4 inside; '_' reaches row 5 only.
  set_rows(*t, 'H', {"   ", "H H", "HHH", "   ", "H H", "   "});
  set_rows(*t, '_', {"  ", "  ", "  ", "  ", "__", "  "});
  set_rows(*t, ' ', {"    ", "    ", "    ", "    ", "    ", "    "});
  set_rows(*t, 142, {"  ", "A:", "AA", "  ", "A A", "  "});  // Ä, a row wider than the rest
  // The sample draws on row 1 and 6, where no letter does.
  set_rows(*t, fonts::kSampleCode, {"sample", "", "", "", "", "sample"});
  return t;
}

TEST(DatFigFont, HasTheRowsItsPicturesDrawIn) {
  const fonts::FigFont f = fonts::dat_fig_font(*table(), kSlot);
  EXPECT_EQ(f.height, 4);
  EXPECT_EQ(row(f, U'H', 0), U"H H");
  EXPECT_EQ(row(f, U'H', 2), U"   ") << "a blank row inside stays";
  EXPECT_EQ(row(f, U'_', 3), U"__");
}

TEST(DatFigFont, KeysPicturesByTheirUnicodeCharacter) {
  const fonts::FigFont f = fonts::dat_fig_font(*table(), kSlot);
  ASSERT_NE(f.glyph(U'Ä'), nullptr);
  EXPECT_EQ(row(f, U'Ä', 0), U"A: ") << "every row as wide as the widest";
  EXPECT_EQ(row(f, U'Ä', 3), U"A A");
  EXPECT_EQ(f.glyph(142), nullptr) << "code 142 is Ä, not the C1 control";
}

TEST(DatFigFont, KeepsBlankPicturesAndLeavesOutTheSampleAndEmptyCodes) {
  const fonts::FigFont f = fonts::dat_fig_font(*table(), kSlot);
  EXPECT_EQ(row(f, U' ', 0), U"    ");
  EXPECT_EQ(f.glyph(U'¢'), nullptr) << "code 155 holds the sample";
  EXPECT_EQ(f.glyph(U'Q'), nullptr) << "no picture";
}

TEST(DatFigFont, SetsAtFullWidthUntilToldOtherwise) {
  const fonts::FigFont f = fonts::dat_fig_font(*table(), kSlot);
  EXPECT_EQ(f.old_layout, -1);
  EXPECT_EQ(f.full_layout, 0);
}

}  // namespace
