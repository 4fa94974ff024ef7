// Finding and reading the font of a run: the folders -d and the defaults
// give, figlet's own font file first under its name, and the twin of ours
// that standard output sets in place of the font data file.
#include "cli/run_font.hpp"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/figlet_face.hpp"
#include "cli/figures.hpp"
#include "cli/help.hpp"
#include "core/unique_fd.hpp"
#include "render/filters/filters.hpp"

namespace cli {
namespace {

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// Why a path names no file that can be opened: the system's words for it.
std::string path_problem(const std::string& path) {
  const core::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  return fd.is_open() ? "not found" : std::strerror(errno);
}

std::string folder_list(const std::vector<fonts::Path>& folders) {
  std::string list;
  for (const fonts::Path& f : folders) list += (list.empty() ? "" : ", ") + f.string();
  return list;
}

bool ends_in(std::string_view value, std::string_view suffix) {
  return value.size() > suffix.size() && fonts::same_name(value.substr(value.size() - suffix.size()), suffix);
}

}  // namespace

bool framed(const Options& o) {
  return std::any_of(o.look.filters.begin(), o.look.filters.end(), [](const render::filters::Filter& f) {
    return std::holds_alternative<render::filters::FrameStyle>(f);
  });
}

RunFont run_font(const Options& o) {
  RunFont run;
  const bool figlet = o.dialect == Dialect::figlet;
  std::string& font_name = run.name;
  font_name = o.font.value_or(figlet ? kFigletDefaultFont : kDefaultFont);
  // A path is looked for in no folder: they are found only when needed.
  const bool path = font_name.find('/') != std::string::npos;
  std::optional<fonts::Path> found;
  // Under figlet's name, a name is figlet's font file first (standard is standard.flf).
  if (figlet && !path && font_name.find('.') == std::string::npos)
    found = fonts::pick_font(font_name + ".flf", fonts::font_folders(o.dirs));
  if (!found)
    found = fonts::pick_font(font_name, path ? std::vector<fonts::Path>{} : fonts::font_folders(o.dirs));
  if (!found && path) {
    run.problem = "cannot open font file " + font_name + ": " + path_problem(font_name);
    return run;
  }
  if (!found) {
    run.problem = "font '" + font_name + "' not found in: " + folder_list(fonts::font_folders(o.dirs));
    return run;
  }
  fonts::Path& file = run.file;
  file = *found;
  // Standard output sets one of ours, asked for by its code or name, from its
  // FIGfont twin; a save draws the font data file itself.
  const bool file_name =
      path || ends_in(font_name, ".dat") || ends_in(font_name, ".flf") || ends_in(font_name, ".tlf");
  std::optional<std::string> twin_code;
  if (!o.append && !o.as_saved && !file_name)
    if (auto twin = fonts::twin_of(file)) {
      twin_code = fonts::code_of(file.filename().string());
      file = *twin;
    }
  // A save draws from the glyph table; standard output sets ours straight,
  // with only the pictures of a text given as words.
  std::u32string only;
  if (!o.words.empty()) {
    // With the H, which tells how high a box for a character ours lack stands.
    only = characters_set(joined(o.words), o.upper, o.controls) + U'H';
    // A frame holds the rows the font's printable ASCII characters ink.
    if (framed(o))
      for (char32_t c = U'!'; c <= U'~'; ++c) only += c;
    std::sort(only.begin(), only.end());
    only.erase(std::unique(only.begin(), only.end()), only.end());
  }
  fonts::LoadedFont font = o.append || o.as_saved ? fonts::load_any_font(file)
                           : o.words.empty()      ? fonts::load_font_to_set(file)
                                                  : fonts::load_font_to_set(file, only);
  if (!font.problem.empty()) {
    run.problem = "cannot use " + file.string() + " as a font: " + font.problem + "; " + fonts::kFontKinds;
    return run;
  }
  if (twin_code)
    font_name = *twin_code;
  else if (font.fig)
    font_name = file.filename().string();
  else if (auto code = fonts::code_of(file.filename().string()))
    font_name = *code;
  run.font = std::move(font);
  return run;
}

}  // namespace cli
