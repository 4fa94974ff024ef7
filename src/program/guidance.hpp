// What the program tells someone who started it in a folder that is not a
// folder of fonts: where the bundled fonts are and how to copy them, and why
// it cannot start in a folder it cannot write.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace program {

// True when the folder holds a font file the catalog would offer (FONT-xx.DAT, any case).
bool has_font_files(const std::filesystem::path& folder);

// The hint for the end of a run in `folder` when it holds no font files:
// the folder, the bundled fonts' folder (its real path) and the cp line.
std::string no_fonts_hint(const std::filesystem::path& folder,
                          const std::optional<std::filesystem::path>& bundled_fonts);

// Why start-up stops when the catalog could not be opened: a folder that
// cannot be written (where the lister writes the catalog), else the file missing.
std::string catalog_stop_report(const std::filesystem::path& folder,
                                const std::optional<std::filesystem::path>& bundled_fonts);

}  // namespace program
