// Listing the fonts as the gallery does, and finding for each the shortest
// -f value that picks it: the value is checked by the lookup -f itself uses,
// so a name an earlier folder shadows falls back to a longer one.
#include "preview/font_roster.hpp"

#include <set>

#include "core/ascii.hpp"

namespace preview {
namespace {

std::string pick_for(const std::vector<std::string>& candidates, const fonts::Path& file,
                     const std::vector<fonts::Path>& folders) {
  for (const std::string& value : candidates) {
    const auto found = fonts::pick_font(value, folders);
    if (found && *found == file) return value;
  }
  return file.string();
}

}  // namespace

std::vector<FontChoice> font_roster(const std::vector<std::string>& dirs) {
  const std::vector<fonts::Path> folders = fonts::font_folders(dirs);
  std::vector<FontChoice> roster;
  std::set<std::string> codes;
  for (const fonts::Path& folder : folders) {
    const std::vector<fonts::FontName> names = fonts::read_name_index(folder);
    for (const auto& [code, file] : fonts::font_files(folder)) {
      if (!codes.insert(code).second) continue;
      FontChoice choice{"", code, code, file, folder, true};
      for (const fonts::FontName& n : names)
        if (n.code == code) choice.name = n.name;
      choice.pick = pick_for({code, file.filename().string()}, file, folders);
      roster.push_back(std::move(choice));
    }
  }
  std::set<std::string> fig_names;
  for (const fonts::Path& folder : folders) {
    for (const fonts::Path& file : fonts::fig_font_files(folder)) {
      if (!fig_names.insert(core::ascii_upper(file.filename().string())).second) continue;
      FontChoice choice{"", "", file.stem().string(), file, folder, false};
      choice.pick = pick_for({choice.name, file.filename().string()}, file, folders);
      roster.push_back(std::move(choice));
    }
  }
  return roster;
}

bool matches(const FontChoice& font, std::string_view filter) {
  if (filter.empty()) return true;
  const std::string wanted = core::ascii_upper(std::string(filter));
  for (const std::string& text : {font.code, font.name, font.file.filename().string()})
    if (core::ascii_upper(text).find(wanted) != std::string::npos) return true;
  return false;
}

}  // namespace preview
