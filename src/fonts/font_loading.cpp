// Loading the chosen font data files into glyph-table slots, finding each by
// its catalog name plus ".dat" without regard to case. The loading display
// learns of each file through a callback.
#include "fonts/font_loading.hpp"

#include <algorithm>
#include <system_error>

#include "core/folder_lookup.hpp"

namespace fonts {
namespace {

constexpr std::string_view kFontExtension = ".dat";
constexpr int kFieldsPerCode = kGlyphRows - 1;  // rows 1..6

}  // namespace

bool load_font_file(GlyphTable& table, int slot, const std::filesystem::path& path,
                    std::size_t longest_glyph) {
  auto file = FieldReader::open(path, longest_glyph);
  if (!file) return false;
  // A font file is nothing but the pictures in code order, six rows each, so a
  // field's place says whose row it is. A file that ends early is still a font:
  // the codes it lacks keep what the slot held before.
  for (int code = 1; code <= kLastCode; ++code) {
    for (int row = 1; row <= kFieldsPerCode; ++row) {
      auto field = file->read_field();
      if (!field) return true;
      table.set(slot, code, row, std::move(*field));
    }
  }
  return true;
}

void load_fonts(FontState& st, const LoadProgress& progress) {
  const int files = std::min(st.choice_index, kSlots - 1);
  for (int i = 1; i <= files; ++i) {
    if (progress.reading) progress.reading(i);
    const std::string name = st.catalog_entry(st.font_choice.of_slot(i));
    bool loaded = false;
    if (!name.empty()) {
      const auto path = core::find_file_nocase(name + std::string(kFontExtension));
      loaded = path && load_font_file(st.glyph_table, i, *path, kProgramLongestGlyph);
    }
    if (!loaded && progress.unreadable) progress.unreadable(i);
  }
}

}  // namespace fonts
