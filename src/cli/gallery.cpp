// The font gallery: every font -f could pick. Ours first, each code once (the
// file -f would pick, with its name from that folder's index, the rows its
// capitals use, and a banner drawn in it); then each folder's FIGlet and
// TOIlet fonts under the folder's name, each name once. Each font is read
// once, and only the pictures its sample draws are made.
#include "cli/gallery.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

#include "banner/standard_font.hpp"
#include "cli/figures.hpp"
#include "core/ascii.hpp"
#include "core/cp437.hpp"
#include "core/printable.hpp"
#include "fonts/font_folders.hpp"
#include "fonts/loaded_font.hpp"

namespace cli {
namespace {

// Rows in which some capital A-Z has ink (neither blank nor cells drawn as
// such: code page 437's 0 and 255).
int height_of(const fonts::FigFont& font) {
  const char32_t nul = core::cp437_to_unicode(0), nbsp = core::cp437_to_unicode(0xFF);
  int rows = 0;
  for (int r = 0; r < font.height; ++r) {
    bool ink = false;
    for (char32_t code = U'A'; code <= U'Z' && !ink; ++code)
      if (const fonts::FigGlyph* glyph = font.glyph(code))
        for (const char32_t c : glyph->row(r))
          if (c != U' ' && c != nul && c != nbsp) ink = true;
    rows += ink ? 1 : 0;
  }
  return rows;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

class Gallery {
 public:
  Gallery(const Options& options, int width, render::Output& out)
      : options_(options), text_(joined(options.words)), width_(width), out_(out) {}

  // Loads a font, only the pictures its sample needs (and, for ours, the
  // capitals its height is told by), and draws the sample under its heading
  // ("NAME, N rows" and the look); a font that cannot be read is listed with
  // the reason. `entry`: ours, with their index line if any.
  void entry(const fonts::Path& file, const std::string& heading, const std::string& look,
             const std::string& sample, const std::string& warn_name,
             const std::optional<std::optional<fonts::FontName>>& ours) {
    const std::string& text = text_.empty() ? sample : text_;
    std::u32string only = characters_set(text, options_.upper, options_.controls);
    if (ours) {
      for (char32_t c = U'A'; c <= U'Z'; ++c) only += c;
      std::sort(only.begin(), only.end());
      only.erase(std::unique(only.begin(), only.end()), only.end());
    }
    fonts::LoadedFont font = fonts::load_font_to_set(file, only);
    ++listed_;
    if (!font.problem.empty()) {
      out_.text_line(heading + ": cannot be read (" + font.problem + ")");
      out_.line("");
      return;
    }
    const int height = font.fig ? font.fig->height : height_of(*font.dat_fig);
    out_.text_line(heading + ", " + std::to_string(height) + " rows" + look);
    const SetFont set = banner::set_font(font, warn_name, ours ? *ours : std::nullopt, seen_);
    Figures figures(set, options_, width_, warnings_,
                    [this](banner::Canvas& banner) { out_.banner(banner); });
    figures.line(text, false);
    figures.finish();
    out_.line("");  // the gallery's own spacing, between one font and the next
  }
  void heading(const std::string& utf8) { out_.text_line(utf8); }
  int listed() const { return listed_; }

 private:
  const Options& options_;
  std::string text_;
  int width_;
  render::Output& out_;
  fonts::FigFont seen_;
  Warnings warnings_;
  int listed_ = 0;
};

}  // namespace

int list_fonts(const Options& options, int width, render::Output& out) {
  const std::vector<fonts::Path> folders = fonts::font_folders(options.dirs);
  Gallery gallery(options, width, out);
  std::set<std::string> codes;
  for (const fonts::Path& folder : folders) {
    const std::vector<fonts::FontName> names = fonts::read_name_index(folder);
    for (const auto& [code, file] : fonts::font_files(folder)) {
      if (!codes.insert(code).second) continue;
      std::optional<fonts::FontName> entry;
      for (const fonts::FontName& n : names)
        if (n.code == code) entry = n;
      const std::string name = entry ? entry->name : code;
      const std::string look = entry && !entry->look.empty() ? ": " + entry->look : "";
      // Drawn as -f CODE draws it: from its FIGfont twin where it has one.
      gallery.entry(fonts::twin_of(file).value_or(file), std::string(code).append("  ").append(name), look,
                    name, code, entry);
    }
  }
  // A name is found in the first folder that has it, in any case.
  std::set<std::string> names;
  for (const fonts::Path& folder : folders) {
    bool headed = false;
    for (const fonts::Path& file : fonts::fig_font_files(folder)) {
      const std::string name = file.filename().string();
      if (fonts::twin_entry(file)) continue;  // shown above, as the font it is the twin of
      if (!names.insert(core::ascii_upper(name)).second) continue;
      if (!headed) gallery.heading(folder.string() + ":");
      headed = true;
      gallery.entry(file, name, "", file.stem().string(), name, std::nullopt);
    }
  }
  if (gallery.listed() == 0) {
    std::string searched;
    for (const fonts::Path& f : folders) searched += (searched.empty() ? "" : ", ") + f.string();
    std::fprintf(stderr, "bannerly: no fonts in: %s\n", core::printable(searched).c_str());
    return 1;
  }
  return 0;
}

}  // namespace cli
