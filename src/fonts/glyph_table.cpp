// The glyph table: every lookup outside slots 0..4, codes 0..157 and rows 0..6
// reads as the empty text, so codes above 157 render as empty pictures.
#include "fonts/glyph_table.hpp"

namespace fonts {
namespace {

bool inside(int slot, int code, int row) {
  return slot >= 0 && slot < kSlots && code >= 0 && code < kCodes && row >= 0 && row < kGlyphRows;
}

}  // namespace

const std::string& GlyphTable::entry(int slot, int code, int row) const {
  static const std::string kEmpty;
  if (!inside(slot, code, row) || !slots_[slot]) return kEmpty;
  return (*slots_[slot])[code][row];
}

void GlyphTable::set(int slot, int code, int row, std::string text) {
  if (!inside(slot, code, row)) return;
  if (!slots_[slot]) slots_[slot] = std::make_unique<Slot>();
  (*slots_[slot])[code][row] = std::move(text);
}

void GlyphTable::reset() {
  for (auto& slot : slots_) slot.reset();
}

GlyphTable::GlyphTable(const GlyphTable& other) {
  *this = other;
}

GlyphTable& GlyphTable::operator=(const GlyphTable& other) {
  if (this == &other) return *this;
  for (int slot = 0; slot < kSlots; ++slot)
    slots_[slot] = other.slots_[slot] ? std::make_unique<Slot>(*other.slots_[slot]) : nullptr;
  return *this;
}

}  // namespace fonts
