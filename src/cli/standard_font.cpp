// A DAT font has no hardblanks, so its word space is drawn in them and kept
// whole in every mode, and words never run together; a bitmap's letters keep
// one blank column between their ink, since touching ink merges letters.
#include "cli/standard_font.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "fonts/dat_fig_font.hpp"

namespace cli {
namespace {

constexpr std::string_view kFitted = "fitting";
constexpr std::string_view kRules = "rules=";
constexpr int kFitByDefault = 64;  // the standard's Full_Layout code value

}  // namespace

DatLayout dat_layout(const std::optional<fonts::FontName>& entry) {
  DatLayout layout;
  if (!entry) return layout;
  std::string_view words = entry->layout;
  if (words.substr(0, kFitted.size()) != kFitted) return layout;
  layout.fitted = true;
  const std::size_t at = words.find(kRules);
  if (at != std::string_view::npos) {
    const std::string_view number = words.substr(at + kRules.size());
    int rules = 0;
    std::from_chars(number.data(), number.data() + number.size(), rules);
    layout.rules = rules & banner::rule::all;
  }
  return layout;
}

SetFont dat_set_font(const Font& font, const std::string& name, const DatLayout& layout,
                     fonts::FigFont& storage) {
  storage = fonts::dat_fig_font(*font.table, kSlot);
  return dat_set_font(storage, name, layout);
}

SetFont dat_set_font(fonts::FigFont& storage, const std::string& name, const DatLayout& layout) {
  // The word space in hardblanks: letters fit up to it, nothing moves into it.
  if (const fonts::FigGlyph* space = storage.glyph(U' ')) {
    fonts::FigGlyph hard;
    for (int r = 0; r < space->height(); ++r) {
      std::u32string row(space->row(r));
      std::replace(row.begin(), row.end(), U' ', fonts::kHardblank);
      hard.add_row(row);
    }
    storage.set_glyph(U' ', std::move(hard));
  }
  storage.old_layout = layout.fitted ? 0 : -1;
  storage.full_layout = (layout.fitted ? kFitByDefault : 0) | layout.rules;
  return SetFont{&storage, name, true, !layout.fitted};
}

SetFont set_font(LoadedFont& font, const std::string& name, const fonts::Path& file,
                 fonts::FigFont& storage) {
  // A twin is set as the font it is the twin of.
  return set_font(font, name, font.fig ? fonts::twin_entry(file) : fonts::index_entry(file), storage);
}

SetFont set_font(LoadedFont& font, const std::string& name, const std::optional<fonts::FontName>& entry,
                 fonts::FigFont& storage) {
  // A bitmap's twin keeps its letters' ink apart in every layout, as the bitmap does.
  if (font.fig) return SetFont{&*font.fig, name, false, entry && !dat_layout(entry).fitted};
  if (font.dat_fig) {
    storage = std::move(*font.dat_fig);
    font.dat_fig.reset();
    return dat_set_font(storage, name, dat_layout(entry));
  }
  return dat_set_font(*font.dat, name, dat_layout(entry), storage);
}

}  // namespace cli
