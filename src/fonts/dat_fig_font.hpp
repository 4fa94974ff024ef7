// One of our FONT-xx.DAT fonts seen as standard output sees every font: a
// FigFont keyed by the Unicode character of each code page 437 code, as high
// as the rows its pictures use. It has no hardblanks, and sets itself at full
// width until its caller gives it the layout the font index names.
#pragma once

#include "fonts/field_reader.hpp"
#include "fonts/fig_font.hpp"
#include "fonts/glyph_table.hpp"

namespace fonts {

// The code that holds a font's sample picture, not a character.
inline constexpr int kSampleCode = 155;

FigFont dat_fig_font(const GlyphTable& table, int slot);
// The same straight from a font file's fields, read as the glyph table reads
// them (the pictures of codes 1 to 157, six rows each; a file that ends early
// lacks the codes after), without the table; and whether any row holds a
// byte at all, as a font file must to hold a picture.
struct DatFigFont {
  FigFont font;
  bool any_row = false;
};
DatFigFont read_dat_fig_font(FieldReader& fields);

}  // namespace fonts
