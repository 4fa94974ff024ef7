// FIGlet and TOIlet fonts as fontsmith takes them: read by the fonts layer's
// reader, with the hardblanks turned into the blanks they print as (and kept as
// they are for the font's twin).
#include "art_font.hpp"

#include "error.hpp"
#include "fonts/fig_reader.hpp"

namespace fontsmith {

ArtFont parse_art_font(std::string_view bytes) {
  fonts::FigResult read = fonts::read_fig_font(bytes);
  if (!read.font) throw Error("not a readable FIGlet or TOIlet font: " + read.problem);
  const fonts::FigFont& fig = *read.font;
  ArtFont font;
  font.height = fig.height;
  font.baseline = fig.baseline;
  font.comments = fig.comments;
  font.old_layout = fig.old_layout;
  font.full_layout = fig.full_layout;
  for (const char32_t ch : fig.codes()) {
    const fonts::FigGlyph& glyph = *fig.glyph(ch);
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(glyph.height()));
    for (int r = 0; r < glyph.height(); ++r) {
      Row row(glyph.row(r));
      font.raw[ch].push_back(row);
      for (char32_t& c : row)
        if (c == fonts::kHardblank) c = U' ';
      rows.push_back(std::move(row));
    }
    font.glyphs[ch] = std::move(rows);
  }
  return font;
}

}  // namespace fontsmith
