// Guidance for the wrong folder. The folder and the bundled fonts are named by
// their real paths, and the commands are written so that they can be pasted
// into a shell as they stand.
#include "program/guidance.hpp"

#include <unistd.h>

#include <string_view>
#include <system_error>

#include "core/ascii.hpp"
#include "core/font_file_name.hpp"
#include "fonts/catalog.hpp"

namespace program {
namespace {

namespace fs = std::filesystem;

fs::path real_path(const fs::path& path) {
  std::error_code ec;
  fs::path real = fs::canonical(path, ec);
  return ec ? path.lexically_normal() : real;
}

// A path as a shell word: as it stands when it holds only plain characters, else in quotes.
std::string shell_word(const std::string& text) {
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789_./+-,:@%") == std::string::npos;
  if (plain) return text;
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

constexpr std::string_view kShowFile = "GLYPHS.PAK";

// The program's own files of the bundled folder as a cp source: its fonts
// (FOLDER/FONT-*.DAT, the star outside any quotes) and the demonstration's
// show, but not the notices and the index that lie beside them.
std::string program_files_of(const fs::path& folder) {
  std::string files = shell_word(folder.string() + "/") + "FONT-*.DAT";
  std::error_code ec;
  if (fs::is_regular_file(folder / kShowFile, ec)) files += " " + shell_word((folder / kShowFile).string());
  return files;
}

}  // namespace

bool has_font_files(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (core::is_font_file_name(it->path().filename().string()) && !it->is_directory(ec)) return true;
  return false;
}

std::string no_fonts_hint(const fs::path& folder, const std::optional<fs::path>& bundled_fonts) {
  const std::string here = real_path(folder).string();
  std::string hint = "bannerly: there are no font files (FONT-xx.DAT) in " + here + ".\n";
  if (!bundled_fonts)
    return hint + "Copy some there, or make them with bannerly-fontsmith, and start the program there.\n";
  const fs::path fonts = real_path(*bundled_fonts);
  return hint + "The bundled fonts are in " + fonts.string() + "; to copy them there:\n  cp " +
         program_files_of(fonts) + " " + shell_word(here) + "\n";
}

std::string catalog_stop_report(const fs::path& folder, const std::optional<fs::path>& bundled_fonts) {
  if (::access(folder.c_str(), W_OK) == 0) return std::string(fonts::kCatalogFile) + ": file not found";
  std::string report = "cannot write in " + real_path(folder).string() +
                       ": the program keeps its font catalog " + std::string(fonts::kCatalogFile) +
                       " in the folder it runs in.\nStart it in a folder of your own";
  if (!bundled_fonts) return report + ".";
  return report + ", with a copy of the fonts:\n  mkdir -p ~/banners && cp " +
         program_files_of(real_path(*bundled_fonts)) + " ~/banners && cd ~/banners && bannerly";
}

}  // namespace program
