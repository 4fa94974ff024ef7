// The font gallery: for each code the file -f would pick, with its name from
// that folder's index, the rows its capitals use, and a banner drawn in it.
// The fonts are loaded one after another into the same table.
#include "cli/gallery.hpp"

#include <cstdio>
#include <set>

#include "cli/figures.hpp"
#include "cli/font.hpp"
#include "cli/font_folders.hpp"
#include "cli/standard_font.hpp"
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

}  // namespace

int list_fonts(const Options& options, int width, Output& out) {
  const std::vector<Path> folders = font_folders(options.dirs);
  const std::string text = joined(options.words);
  Font font;
  fonts::FigFont seen;
  Warnings warnings;
  std::set<std::string> listed;
  for (const Path& folder : folders) {
    const std::vector<FontName> names = read_name_index(folder);
    for (const auto& [code, file] : font_files(folder)) {
      if (!listed.insert(code).second) continue;
      const FontName* entry = nullptr;
      for (const FontName& n : names)
        if (n.code == code) entry = &n;
      const std::string name = entry ? entry->name : code;
      if (!font.load(file)) {
        out.text_line(std::string(code)
                          .append("  ")
                          .append(name)
                          .append(": cannot be read (")
                          .append(unreadable_reason(file))
                          .append(")"));
        out.line("");
        continue;
      }
      std::string heading =
          std::string(code).append("  ").append(name).append(", ").append(std::to_string(height_of(font)));
      heading += " rows";
      if (entry && !entry->look.empty()) heading += ": " + entry->look;
      out.text_line(heading);
      const SetFont set =
          dat_set_font(font, code, dat_layout(entry ? std::optional<FontName>(*entry) : std::nullopt), seen);
      Figures figures(set, options, width, warnings, [&out](banner::Canvas& banner) { out.banner(banner); });
      figures.line(text.empty() ? name : text, false);
      figures.finish();
      out.line("");  // the gallery's own spacing, between one font and the next
    }
  }
  if (listed.empty()) {
    std::string searched;
    for (const Path& f : folders) searched += (searched.empty() ? "" : ", ") + f.string();
    std::fprintf(stderr, "bannerly: no font files (FONT-xx.DAT) in: %s\n", core::printable(searched).c_str());
    return 1;
  }
  return 0;
}

}  // namespace cli
