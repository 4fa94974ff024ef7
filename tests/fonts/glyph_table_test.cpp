// The glyph table's shape: entries inside it hold what was set, anything
// outside reads empty and cannot be written, and a reset empties every entry.
#include "fonts/glyph_table.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Place {
  int slot, code, row;
};

TEST(GlyphTable, HoldsEveryEntryOfItsShape) {
  auto table = std::make_unique<fonts::GlyphTable>();
  for (const Place p : {Place{0, 0, 0}, Place{1, 1, 1}, Place{2, 157, 6}, Place{4, 65, 3}}) {
    const std::string text =
        std::to_string(p.slot) + ":" + std::to_string(p.code) + ":" + std::to_string(p.row);
    table->set(p.slot, p.code, p.row, text);
    EXPECT_EQ(table->entry(p.slot, p.code, p.row), text);
  }
  EXPECT_EQ(table->entry(1, 1, 2), "") << "neighbours stay empty";
  EXPECT_EQ(table->entry(2, 157, 5), "");
}

TEST(GlyphTable, OutsideTheTableReadsEmptyAndIsNotWritten) {
  auto table = std::make_unique<fonts::GlyphTable>();
  const Place outside[] = {{-1, 1, 1},  {5, 1, 1},    {1, -1, 1}, {1, 158, 1},
                           {1, 255, 1}, {1, 1000, 1}, {1, 1, -1}, {1, 1, 7}};
  for (const Place p : outside) {
    table->set(p.slot, p.code, p.row, "x");
    EXPECT_EQ(table->entry(p.slot, p.code, p.row), "") << p.slot << "," << p.code << "," << p.row;
  }
  // Nothing landed inside either: the edges of the table are still empty.
  for (const Place p : {Place{4, 1, 1}, Place{1, 157, 1}, Place{1, 1, 6}, Place{0, 1, 1}, Place{1, 0, 1}})
    EXPECT_EQ(table->entry(p.slot, p.code, p.row), "");
}

TEST(GlyphTable, ResetEmptiesEveryEntry) {
  auto table = std::make_unique<fonts::GlyphTable>();
  for (int slot = 0; slot < fonts::kSlots; ++slot)
    for (int code = 0; code < fonts::kCodes; ++code)
      for (int row = 0; row < fonts::kGlyphRows; ++row) table->set(slot, code, row, "##");
  table->reset();
  for (int slot = 0; slot < fonts::kSlots; ++slot)
    for (int code = 0; code < fonts::kCodes; ++code)
      for (int row = 0; row < fonts::kGlyphRows; ++row) ASSERT_EQ(table->entry(slot, code, row), "");
  table->set(1, 65, 1, "A");
  EXPECT_EQ(table->entry(1, 65, 1), "A") << "the shape stays after a reset";
}

}  // namespace
