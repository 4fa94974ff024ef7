// Each candidate sets the whole text once, on a line as wide as the face
// allows, and the widest banner it gives is the text's width in that font.
#include "cli/fit.hpp"

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>

#include "cli/figures.hpp"
#include "cli/font.hpp"
#include "cli/standard_font.hpp"

namespace cli {
namespace {

struct Measured {
  std::string code;
  Path file;
  int height = 0;
  int width = 0;
};

std::vector<std::pair<std::string, Path>> candidates(const Options& options, std::string& problem) {
  std::vector<std::pair<std::string, Path>> files;
  if (options.fit->empty()) {
    if (const auto installed = installed_font_folder()) files = font_files(*installed);
    if (files.empty()) problem = "no bundled fonts to fit the text with";
    return files;
  }
  const std::vector<Path> folders = font_folders(options.dirs);
  std::string_view list = *options.fit;
  while (!list.empty()) {
    const std::size_t comma = std::min(list.find(','), list.size());
    const std::string value(list.substr(0, comma));
    list.remove_prefix(std::min(comma + 1, list.size()));
    if (value.empty()) continue;
    const auto file = pick_font(value, folders);
    if (!file) {
      problem = "font '" + value + "' for --fit not found";
      return {};
    }
    files.emplace_back(code_of(file->filename().string()).value_or(value), *file);
  }
  if (files.empty()) problem = "no fonts given to --fit";
  return files;
}

}  // namespace

FitChoice fit_font(const Options& options, const std::vector<TextLine>& text, int width) {
  FitChoice choice;
  std::vector<Measured> measured;
  std::unique_ptr<Font> table;  // our fonts are read into one table in turn
  fonts::FigFont seen;
  Warnings quiet(true);
  for (auto& [code, file] : candidates(options, choice.problem)) {
    LoadedFont font = load_any_font(file, std::move(table));
    const bool readable = font.problem.empty();
    // Ours are seen as a FigFont of their own (in `seen`), so the table can go back at once.
    const SetFont set = readable ? set_font(font, code, file, seen) : SetFont{};
    table = std::move(font.dat);
    if (!readable) continue;  // an unreadable candidate is no choice
    Measured m{code, file, set.font->height, 0};
    Figures figures(set, options, kMaxWidth, quiet,
                    [&m](banner::Canvas& banner) { m.width = std::max(m.width, banner.width()); });
    for (const TextLine& line : text) figures.line(line.text, line.ended);
    figures.finish();
    measured.push_back(std::move(m));
  }
  if (measured.empty()) {
    if (choice.problem.empty()) choice.problem = "none of the fonts for --fit can be read";
    return choice;
  }
  std::sort(measured.begin(), measured.end(), [](const Measured& a, const Measured& b) {
    return std::tie(b.height, b.width, a.code) < std::tie(a.height, a.width, b.code);
  });
  const auto fits = std::find_if(measured.begin(), measured.end(),
                                 [width](const Measured& m) { return m.width <= width - 1; });
  choice.file = (fits != measured.end() ? *fits : measured.back()).file;
  return choice;
}

}  // namespace cli
