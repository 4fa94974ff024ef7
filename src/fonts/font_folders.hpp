// Where the faces find fonts: the folders it searches, the
// FONT-xx.DAT files and the FIGlet and TOIlet fonts in them, the name index
// beside our fonts, and the one file a -f value picks.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fonts {

using Path = std::filesystem::path;

inline constexpr const char* kNameIndex = "font-names.tsv";

// One line of a folder's name index.
struct FontName {
  std::string code;        // upper case, e.g. "ST"
  std::string name;        // e.g. "Standard"
  std::string look;        // a short description
  std::string layout;      // how standard output sets it: "fitting", "fitting rules=N" or "pixels"
  std::string font_class;  // plain, handwriting or decorated, for --fit
};

// The installed font folder, found from the executable's location:
// ../share/bannerly beside its bin/ folder, else fonts/ beside it (the build tree).
std::optional<Path> installed_font_folder();

// FIGlet's font folder: $FIGLET_FONTDIR when set, else /usr/share/figlet
// (where Debian's figlet and toilet-fonts put theirs).
Path figlet_font_folder();

// The folders in search order: each -d, the current folder, the installed
// one, then FIGlet's.
std::vector<Path> font_folders(const std::vector<std::string>& dirs);

// The file of a folder named `name` without regard to case: the name as
// spelled if it is there, else the first match in byte order.
std::optional<Path> find_nocase(const Path& folder, std::string_view name);

// The FONT-xx.DAT files of a folder, one per code (upper case), by code.
std::vector<std::pair<std::string, Path>> font_files(const Path& folder);

// The FIGlet and TOIlet fonts of a folder by name (*.flf, *.tlf, in any
// case), in byte order.
std::vector<Path> fig_font_files(const Path& folder);

// A folder's name index: UTF-8, tab-separated, # comments; code, name, look,
// the source's columns, then the layout. Empty when the folder has none.
std::vector<FontName> read_name_index(const Path& folder);

// The font file a -f value names. A value holding '/' is a path: the file
// itself if there is one, else PATH.flf, else PATH.tlf. A value ending in
// .flf, .tlf or .DAT is that file of the first folder that has it. Any other
// value is looked for folder by folder: as one of our codes or index names,
// then as NAME.flf and NAME.tlf. Names match without regard to case.
// nullopt when no folder has it.
std::optional<Path> pick_font(const std::string& value, const std::vector<Path>& folders);

// The line of the index beside a font file that names its code, if any.
std::optional<FontName> index_entry(const Path& font_file);

// The FIGfont twin beside one of our fonts: bannerly-NAME.flf or .tlf, NAME
// its index name in lower case. Standard output sets the font from it. A
// folder without the twin of a font it holds borrows the bundled twin when
// the font is a copy of ours, byte for byte (see bundled_twin).
std::optional<Path> twin_of(const Path& dat_file);
// The bundled twin of a FONT-xx.DAT whose bytes equal the bundled font of its
// code: a copy of ours kept in a working folder. A font that differs is the
// user's own and has none.
std::optional<Path> bundled_twin(const Path& dat_file);
// The same with the font's index line in hand, for a font of `folder`.
std::optional<Path> twin_in(const Path& folder, const FontName& entry);
// The index line of the font a twin file is the twin of, if it is one.
std::optional<FontName> twin_entry(const Path& twin_file);

// The code of a file name of the program's form, FONT-xx.DAT in any case.
std::optional<std::string> code_of(std::string_view file_name);

// Names compared as the user types them: ASCII letters without regard to case.
bool same_name(std::string_view a, std::string_view b);

}  // namespace fonts
