// The font standard output sets: one of our DAT fonts seen as a FigFont, with
// the layout the font index beside it names (a font the index does not know
// is set as a bitmap), or a FIGlet or TOIlet font as it is.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fonts/fig_font.hpp"
#include "fonts/font_folders.hpp"
#include "fonts/loaded_font.hpp"

namespace banner {

// A font as standard output sets it.
struct SetFont {
  const fonts::FigFont* font = nullptr;
  std::string name;  // in warnings
  // Our DAT fonts: a word space keeps its full width; a bitmap's letters keep their ink apart.
  bool whole_spaces = false;
  bool letters_apart = false;
  // Ours: the picture a character the font lacks is drawn as, so that it is
  // seen (a box the capitals' height); none for other fonts, as figlet.
  std::shared_ptr<const fonts::FigGlyph> missing = nullptr;
};

// How a DAT font is set, from its index line's layout column.
struct DatLayout {
  bool fitted = false;  // a FIGlet or TOIlet source: fitted by default
  int rules = 0;        // the source's smushing rules
};
DatLayout dat_layout(const std::optional<fonts::FontName>& entry);

// The FigFont is kept in `storage`, which must outlive the SetFont.
SetFont dat_set_font(const fonts::Font& font, const std::string& name, const DatLayout& layout,
                     fonts::FigFont& storage);
// The same for a FigFont read straight from the font file, set in place.
SetFont dat_set_font(fonts::FigFont& storage, const std::string& name, const DatLayout& layout);

// Any font a file gave: a FIGlet or TOIlet font with its own layout (a twin
// of ours keeping a bitmap's letters apart), or one of ours with the layout
// of the index beside `file` (read straight, it is moved into `storage`).
// `font` and `storage` must outlive the SetFont.
SetFont set_font(fonts::LoadedFont& font, const std::string& name, const fonts::Path& file,
                 fonts::FigFont& storage);
// The same with the index line already in hand.
SetFont set_font(fonts::LoadedFont& font, const std::string& name,
                 const std::optional<fonts::FontName>& entry, fonts::FigFont& storage);

}  // namespace banner
