// A DAT font has no hardblanks, so its word space is drawn in them and kept
// whole in every mode, and words never run together; a bitmap's letters keep
// one blank column between their ink, since touching ink merges letters.
#include "banner/standard_font.hpp"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string_view>

#include "banner/layout_mode.hpp"
#include "fonts/dat_fig_font.hpp"

namespace banner {
namespace {

constexpr std::string_view kFitted = "fitting";
constexpr std::string_view kRules = "rules=";
constexpr int kFitByDefault = 64;  // the standard's Full_Layout code value

bool is_block(char32_t c) {
  return (c >= U'▀' && c <= U'▓') || c == U'■';
}

// A box as high as the font's capitals (the rows its H draws in), in block
// characters where the H is drawn in them, else in ASCII line art.
std::shared_ptr<const fonts::FigGlyph> missing_box(const fonts::FigFont& font) {
  const fonts::FigGlyph* h = font.glyph(U'H');
  int top = 0, bottom = font.height - 1;
  bool blocks = false;
  if (h) {
    top = font.height;
    bottom = -1;
    for (int r = 0; r < h->height(); ++r)
      for (const char32_t c : h->row(r))
        if (c != U' ' && c != fonts::kHardblank) {
          top = std::min(top, r);
          bottom = std::max(bottom, r);
          blocks = blocks || is_block(c);
        }
    if (bottom < top) top = 0, bottom = font.height - 1;
  }
  // Hardblanks at both sides keep a neighbour's strokes from smushing into it.
  auto box = std::make_shared<fonts::FigGlyph>();
  const auto row = [&box](std::u32string_view cells) {
    std::u32string r(1, fonts::kHardblank);
    (r += cells) += fonts::kHardblank;
    box->add_row(r);
  };
  for (int r = 0; r < font.height; ++r) {
    if (r < top || r > bottom)
      row(U"    ");
    else if (top == bottom)
      row(blocks ? U"▐▌" : U"[]");
    else if (r == top)
      row(blocks ? U"█▀▀█" : U"+--+");
    else if (r == bottom)
      row(blocks ? U"█▄▄█" : U"+--+");
    else
      row(blocks ? U"█  █" : U"|  |");
  }
  return box;
}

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

SetFont dat_set_font(const fonts::Font& font, const std::string& name, const DatLayout& layout,
                     fonts::FigFont& storage) {
  storage = fonts::dat_fig_font(*font.table, fonts::kSlot);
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
  return SetFont{&storage, name, true, !layout.fitted, missing_box(storage)};
}

SetFont set_font(fonts::LoadedFont& font, const std::string& name, const fonts::Path& file,
                 fonts::FigFont& storage) {
  // A twin is set as the font it is the twin of.
  return set_font(font, name, font.fig ? fonts::twin_entry(file) : fonts::index_entry(file), storage);
}

SetFont set_font(fonts::LoadedFont& font, const std::string& name,
                 const std::optional<fonts::FontName>& entry, fonts::FigFont& storage) {
  // A bitmap's twin keeps its letters' ink apart in every layout, as the bitmap does.
  if (font.fig) {
    // A twin of ours also draws a character it lacks as a box, as ours do.
    SetFont set{&*font.fig, name, false, entry && !dat_layout(entry).fitted, nullptr};
    if (entry) set.missing = missing_box(*font.fig);
    return set;
  }
  if (font.dat_fig) {
    storage = std::move(*font.dat_fig);
    font.dat_fig.reset();
    return dat_set_font(storage, name, dat_layout(entry));
  }
  return dat_set_font(*font.dat, name, dat_layout(entry), storage);
}

}  // namespace banner
