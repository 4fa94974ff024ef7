// Reading the font catalog FONTS.DIR into FontCatalog.
#pragma once

#include "core/program.hpp"

namespace fonts {

// Reads the open catalog file up to "+++END" (or its end), arms the failure
// handler, and goes on to the selection screen, or to the limit screen at a
// 27th entry.
core::Step read_catalog(core::Program& p);

}  // namespace fonts
