// Reading the font catalog FONTS.DIR into the font state.
#pragma once

#include "fonts/font_state.hpp"

namespace fonts {

// The catalog's file name, in the program's folder.
inline constexpr const char* kCatalogFile = "FONTS.DIR";

// How a catalog reading ended: at its end (marker, or the file's end), or at
// a 27th entry, with the 26 entries held.
enum class CatalogEnd { complete, full };

// Reads the open catalog file up to "+++END" (or its end) into font_catalog,
// starting the choice afresh; the catalog file is closed unless it was full.
CatalogEnd read_catalog(FontState& fonts);

}  // namespace fonts
