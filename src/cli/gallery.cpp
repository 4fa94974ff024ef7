// The font gallery: every font -f could pick. Ours first, each code once (the
// file -f would pick, with its name from that folder's index, the rows its
// capitals use, and a banner drawn in it); then each folder's FIGlet and
// TOIlet fonts under the folder's name, each name once. The fonts are loaded
// one after another, ours into the same table.
#include "cli/gallery.hpp"

#include <cstdio>
#include <memory>
#include <set>

#include "cli/fig_banner.hpp"
#include "cli/font.hpp"
#include "cli/font_folders.hpp"
#include "cli/layout.hpp"
#include "core/ascii.hpp"
#include "core/cp437.hpp"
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

std::u32string unicode(std::string_view utf8) {
  std::u32string out;
  for (std::size_t pos = 0; pos < utf8.size();) out += core::next_utf8(utf8, pos);
  return out;
}

class Gallery {
 public:
  Gallery(const Options& options, int width, Output& out)
      : options_(options),
        text_(joined(options.words)),
        layout_{width, options.placement, options.separator},
        fig_layout_{width, options.placement_given ? std::optional(options.placement) : std::nullopt},
        out_(out) {}

  // Loads a font and draws the sample in it under its heading; a font that
  // cannot be read is listed with the reason.
  void entry(const Path& file, const std::string& heading, const std::string& look, const std::string& sample,
             std::string_view warn_name) {
    LoadedFont font = load_any_font(file, std::move(table_));
    table_ = std::move(font.dat);
    ++listed_;
    const std::string text = text_.empty() ? sample : text_;
    if (!font.problem.empty()) {
      out_.unicode_line(unicode(heading + ": cannot be read (" + font.problem + ")"));
      out_.line("");
      return;
    }
    if (font.fig) {
      out_.unicode_line(unicode(heading + ", " + std::to_string(font.fig->height) + " rows" + look));
      fig_line(*font.fig, warn_name, text, options_.upper, fig_layout_, warnings_, out_);
      if (options_.separator) out_.line("");
      return;
    }
    out_.unicode_line(unicode(heading + ", " + std::to_string(height_of(*table_)) + " rows" + look));
    bytes_.clear();
    text_bytes(*table_, warn_name, text, options_.upper, layout_, warnings_, bytes_);
    out_.saved_text(bytes_);
  }
  void heading(const std::string& utf8) { out_.unicode_line(unicode(utf8)); }
  int listed() const { return listed_; }

 private:
  const Options& options_;
  std::string text_;
  Layout layout_;
  FigLayout fig_layout_;
  Output& out_;
  std::unique_ptr<Font> table_;
  Warnings warnings_;
  std::string bytes_;
  int listed_ = 0;
};

}  // namespace

int list_fonts(const Options& options, int width, Output& out) {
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
      gallery.entry(file, code + "  " + name, look, name, code);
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
