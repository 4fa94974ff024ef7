// The font gallery: every font -f could pick. Ours first, each code once (the
// file -f would pick, with its name from that folder's index, the rows its
// capitals use, and a banner drawn in it); then each folder's FIGlet and
// TOIlet fonts under the folder's name, each name once. The fonts are loaded
// one after another, ours into the same table.
#include "cli/gallery.hpp"

#include <cstdio>
#include <memory>
#include <set>

#include "cli/figures.hpp"
#include "cli/font.hpp"
#include "cli/font_folders.hpp"
#include "cli/standard_font.hpp"
#include "core/ascii.hpp"
#include "core/printable.hpp"

namespace cli {
namespace {

// Rows in which some capital A-Z has ink.
int height_of(const Font& font) {
  int rows = 0;
  for (int r = 1; r <= 6; ++r) {
    bool ink = false;
    for (int code = 'A'; code <= 'Z' && !ink; ++code)
      for (const char c : font.table->entry(kSlot, code, r))
        if (c != ' ' && c != '\0' && c != '\xFF') ink = true;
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

  // Loads a font and draws the sample in it under its heading ("NAME, N
  // rows" and the look); a font that cannot be read is listed with the reason.
  void entry(const Path& file, const std::string& heading, const std::string& look, const std::string& sample,
             const std::string& warn_name) {
    LoadedFont font = load_any_font(file, std::move(table_));
    ++listed_;
    if (!font.problem.empty()) {
      table_ = std::move(font.dat);
      out_.text_line(heading + ": cannot be read (" + font.problem + ")");
      out_.line("");
      return;
    }
    const int height = font.fig ? font.fig->height : height_of(*font.dat);
    out_.text_line(heading + ", " + std::to_string(height) + " rows" + look);
    // Ours are seen as a FigFont of their own (in seen_), so the table can go back at once.
    const SetFont set = set_font(font, warn_name, file, seen_);
    table_ = std::move(font.dat);
    Figures figures(set, options_, width_, warnings_,
                    [this](banner::Canvas& banner) { out_.banner(banner); });
    figures.line(text_.empty() ? sample : text_, false);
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
  std::unique_ptr<Font> table_;
  fonts::FigFont seen_;
  Warnings warnings_;
  int listed_ = 0;
};

}  // namespace

int list_fonts(const Options& options, int width, render::Output& out) {
  const std::vector<Path> folders = font_folders(options.dirs);
  Gallery gallery(options, width, out);
  std::set<std::string> codes;
  for (const Path& folder : folders) {
    const std::vector<FontName> names = read_name_index(folder);
    for (const auto& [code, file] : font_files(folder)) {
      if (!codes.insert(code).second) continue;
      const FontName* entry = nullptr;
      for (const FontName& n : names)
        if (n.code == code) entry = &n;
      const std::string name = entry ? entry->name : code;
      const std::string look = entry && !entry->look.empty() ? ": " + entry->look : "";
      gallery.entry(file, std::string(code).append("  ").append(name), look, name, code);
    }
  }
  // A name is found in the first folder that has it, in any case.
  std::set<std::string> names;
  for (const Path& folder : folders) {
    bool headed = false;
    for (const Path& file : fig_font_files(folder)) {
      const std::string name = file.filename().string();
      if (!names.insert(core::ascii_upper(name)).second) continue;
      if (!headed) gallery.heading(folder.string() + ":");
      headed = true;
      gallery.entry(file, name, "", file.stem().string(), name);
    }
  }
  if (gallery.listed() == 0) {
    std::string searched;
    for (const Path& f : folders) searched += (searched.empty() ? "" : ", ") + f.string();
    std::fprintf(stderr, "bannerly: no fonts in: %s\n", core::printable(searched).c_str());
    return 1;
  }
  return 0;
}

}  // namespace cli
