// read_catalog: FONTS.DIR field by field into the catalog, up to the end
// marker or the limit of 26 entries.
#include "fonts/catalog.hpp"

#include <string_view>

namespace fonts {
namespace {

constexpr std::string_view kEndMarker = "+++END";
constexpr std::size_t kEntryLength = 7;
constexpr std::size_t kHyphenPlace = 4;  // the fifth character

// A directory listing line of a font data file: FONT-xx as its first seven characters.
bool is_entry(std::string_view field) {
  return field.find('-') == kHyphenPlace;
}

}  // namespace

CatalogEnd read_catalog(FontState& st) {
  st.choice_index = 1;
  st.font_catalog.clear();
  st.font_choice = {};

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
      // A 27th entry: the screen can offer no more, and the file stays open.
      if (st.font_catalog.size() == kCatalogLimit) return CatalogEnd::full;
      st.font_catalog.push_back(st.catalog_line.substr(0, kEntryLength));
    }
  }
  return CatalogEnd::complete;
}

}  // namespace fonts
