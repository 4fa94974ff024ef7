// The font-name index (font-names.tsv: code, name, look, then the source,
// licence and options of each bundled font) and the markdown font table made
// from it and the font files, written between marker comments of a document.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fontsmith {

struct IndexEntry {
  std::string code, name, look;
  std::string source_file, source, licence, options;  // empty where the line stops early
};

// Reads the index: tab-separated lines, `#` comment lines and blank lines
// skipped; throws Error naming the line that lacks a code, name or look,
// repeats a code or a name, or whose code is not two characters.
std::vector<IndexEntry> read_font_index(std::string_view text);

enum class TableKind {
  full,     // file, "ABC" sample, name and look, width, source, licence, options
  brief,    // code, name and look, and the font's name drawn in it on one line
  drawings  // file, the characters drawn by us (--drawings), and why
};

// The table's markdown for the fonts in `font_dir` (whose index names the
// drawings files relative to it); throws Error naming a file that cannot be read.
std::string font_table(const std::vector<IndexEntry>& fonts, const std::filesystem::path& font_dir,
                       TableKind kind);

// The document with the text between `<!-- MARKER -->` and `<!-- /MARKER -->`
// replaced; throws Error when either marker is missing.
std::string with_table(const std::string& document, const std::string& marker, const std::string& table);

}  // namespace fontsmith
