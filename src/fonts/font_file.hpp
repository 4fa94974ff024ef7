// A font file told by what it holds, never by its name: a FIGlet font
// (flf2a), a TOIlet font (tlf2a), either of them in a zip or gzip container,
// or one of our FONT-xx.DAT fonts of quoted rows. Only regular files are
// fonts, opened without waiting, so that a FIFO cannot hang a run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "fonts/fig_font.hpp"

namespace fonts {

// fig: a FIGlet or TOIlet font, plain or compressed.
enum class FontKind { none, fig, dat };

struct FontFile {
  FontKind kind = FontKind::none;
  std::optional<FigFont> fig;  // a FIGlet or TOIlet font, read whole
  bool fig_ink = false;        // some picture of it, made or not, has a visible cell
  std::string problem;         // why the file is no font we can use, in a few words
  // A DAT font's bytes when the one read that told its kind took all of it;
  // empty for a larger one, which is read from the file by its fields.
  std::string dat;
};

// Reads a FIGlet or TOIlet font whole (with `wanted`, in order, making only
// those characters' pictures); a DAT font is only recognised (and its bytes
// kept when they came whole), since its fields are read apart.
FontFile read_font_file(const std::filesystem::path& path, std::u32string_view wanted = {});

// The height a FIGlet or TOIlet font's header gives, read from its first
// line alone (unpacked as far as that line); nullopt for anything else.
std::optional<int> fig_font_height(const std::filesystem::path& path);

}  // namespace fonts
