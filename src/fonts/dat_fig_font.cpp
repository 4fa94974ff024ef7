// The glyph table's six rows cut to the first and the last row any picture
// draws in, so that banners stacked one under another keep the font's own
// spacing and a blank row inside a banner stays where it is.
#include "fonts/dat_fig_font.hpp"

#include <algorithm>
#include <string>

#include "core/cp437.hpp"

namespace fonts {
namespace {

bool draws(const std::string& row) {
  return row.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

FigFont dat_fig_font(const GlyphTable& table, int slot) {
  int first = kGlyphRows, last = 0;
  for (int code = 1; code <= kLastCode; ++code) {
    if (code == kSampleCode) continue;
    for (int r = 1; r < kGlyphRows; ++r)
      if (draws(table.entry(slot, code, r))) {
        first = std::min(first, r);
        last = std::max(last, r);
      }
  }
  FigFont font;
  font.old_layout = -1;
  font.full_layout = 0;
  if (last == 0) return font;  // no picture draws anything
  font.height = last - first + 1;
  font.baseline = font.height;
  for (int code = 1; code <= kLastCode; ++code) {
    if (code == kSampleCode) continue;
    // A picture is as wide as its widest row, blanks included; rows outside the cut count too.
    std::size_t width = 0;
    bool any = false;
    for (int r = 1; r < kGlyphRows; ++r) {
      const std::size_t size = table.entry(slot, code, r).size();
      width = std::max(width, size);
      any = any || size > 0;
    }
    if (!any) continue;
    FigGlyph glyph;
    std::u32string cells;
    for (int r = first; r <= last; ++r) {
      const std::string& row = table.entry(slot, code, r);
      cells.clear();
      for (const char c : row) cells += core::cp437_to_unicode(static_cast<std::uint8_t>(c));
      cells.resize(width, U' ');
      glyph.add_row(cells);
    }
    font.set_glyph(core::cp437_to_unicode(static_cast<std::uint8_t>(code)), std::move(glyph));
  }
  return font;
}

}  // namespace fonts
