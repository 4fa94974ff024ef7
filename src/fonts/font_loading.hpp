// Loading the chosen font data files into the glyph table, and choosing the
// slot the renderer uses.
#pragma once

#include <filesystem>
#include <optional>

#include "core/program.hpp"

namespace fonts {

// Reads choice_index files into slots 1.. with the loading display.
void load_fonts(core::Program& p);
// offset := 0, then current_slot := slot.
void select_slot(core::ProgramState& state, int slot);
// The file in the current directory whose name equals `name` without regard to case.
std::optional<std::filesystem::path> find_file_nocase(const std::string& name);
// Reads one font file into a slot; false when it could not be opened.
bool load_font_file(GlyphTable& table, int slot, const std::filesystem::path& path);

}  // namespace fonts
