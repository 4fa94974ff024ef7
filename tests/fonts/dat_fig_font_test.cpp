// A DAT font seen as a FigFont: cut to the rows its pictures draw in, keyed
// by Unicode, blank rows and blank pictures kept, the sample left out; the
// same whether it comes through the glyph table or straight from the file.
#include "fonts/dat_fig_font.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fonts/font_loading.hpp"
#include "support/temp_dir.hpp"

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

void expect_same(const fonts::FigFont& a, const fonts::FigFont& b) {
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.baseline, b.baseline);
  EXPECT_EQ(a.old_layout, b.old_layout);
  EXPECT_EQ(a.full_layout, b.full_layout);
  ASSERT_EQ(a.codes(), b.codes());
  for (const char32_t ch : a.codes())
    EXPECT_EQ(*a.glyph(ch), *b.glyph(ch)) << "U+" << std::hex << static_cast<std::uint32_t>(ch);
}

// The font through the table, and whether any of the table's entries holds a byte.
std::pair<fonts::FigFont, bool> through_the_table(const std::filesystem::path& file) {
  auto t = std::make_unique<fonts::GlyphTable>();
  EXPECT_TRUE(fonts::load_font_file(*t, kSlot, file));
  bool any_row = false;
  for (int code = 0; code < fonts::kCodes; ++code)
    for (int r = 0; r < fonts::kGlyphRows; ++r) any_row = any_row || !t->entry(kSlot, code, r).empty();
  return {fonts::dat_fig_font(*t, kSlot), any_row};
}

fonts::DatFigFont from_the_file(const std::filesystem::path& file) {
  auto fields = fonts::FieldReader::open(file);
  EXPECT_TRUE(fields.has_value());
  return fields ? fonts::read_dat_fig_font(*fields) : fonts::DatFigFont{};
}

void expect_same_as_the_table(const std::filesystem::path& file) {
  const fonts::DatFigFont straight = from_the_file(file);
  const auto [font, any_row] = through_the_table(file);
  expect_same(straight.font, font);
  EXPECT_EQ(straight.any_row, any_row);
}

TEST(DatFigFont, FromTheFileItIsTheFontTheTableGives) {
  int fonts_seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testing_support::source_dir() / "fonts")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("FONT-")) continue;
    SCOPED_TRACE(name);
    ++fonts_seen;
    expect_same_as_the_table(entry.path());
  }
  EXPECT_GT(fonts_seen, 0);

  // A file that ends early, one cut short by the end-of-file byte, one with
  // no picture that draws, and one with no byte in any row.
  testing_support::TempDir dir;
  std::string rows;
  for (int field = 0; field < 6 * 40 + 3; ++field) rows += field % 7 == 0 ? "\"##\"\r\n" : "\" # \"\r\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"short", rows},
      {"marked", rows.substr(0, 200) + '\x1a' + rows},
      {"blank", "\"   \"\r\n\"  \"\r\n"},
      {"empty", "\"\"\r\n\"\"\r\n"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    dir.write(name, bytes);
    expect_same_as_the_table(dir.path() / name);
    fonts::FieldReader in_memory(bytes);
    const fonts::DatFigFont from_bytes = fonts::read_dat_fig_font(in_memory);
    expect_same(from_bytes.font, from_the_file(dir.path() / name).font);
    EXPECT_EQ(from_bytes.any_row, name != "empty");
  }
}

}  // namespace
