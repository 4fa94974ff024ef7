// read_catalog: FONTS.DIR field by field into the catalog, up to the end
// marker or the limit of 26 entries.
#include "fonts/catalog.hpp"

#include <string_view>

namespace fonts {
namespace {

constexpr std::string_view kEndMarker = "+++END";
constexpr std::size_t kEntryLength = 7;
constexpr std::size_t kHyphenPlace = 4;  // the fifth character
constexpr int kFull = 27;                // the next free position when 26 are read

// A directory listing line of a font data file: FONT-xx as its first seven characters.
bool is_entry(std::string_view field) {
  return field.find('-') == kHyphenPlace;
}

}  // namespace

CatalogEnd read_catalog(FontState& st) {
  st.choice_index = 1;
  st.font_catalog.fill(std::string());
  st.font_choice.fill(0);
  st.catalog_count = 1;

  for (;;) {
    // A catalog that ends without its marker (or was never open) ends here
    // too, offering the entries read so far.
    std::optional<std::string> field;
    if (st.catalog_file) field = st.catalog_file->read_field();
    if (!field) {
      st.catalog_file.reset();
      break;
    }
    st.catalog_line = std::move(*field);
    if (st.catalog_line.find(kEndMarker) != std::string::npos) {
      st.catalog_file.reset();
      break;
    }
    if (is_entry(st.catalog_line)) {
      if (st.catalog_count == kFull) {
        st.catalog_count = kFull - 1;  // the 26 entries held
        return CatalogEnd::full;
      }
      st.font_catalog[static_cast<std::size_t>(st.catalog_count)] = st.catalog_line.substr(0, kEntryLength);
      ++st.catalog_count;
    }
  }
  --st.catalog_count;
  return CatalogEnd::complete;
}

}  // namespace fonts
