// Loading the face's one font and measuring its pictures once, so that
// fitting and wrapping a line never looks at the pictures' text.
#include "fonts/loaded_font.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/unique_fd.hpp"
#include "fonts/dat_fig_font.hpp"
#include "fonts/field_reader.hpp"
#include "fonts/font_file.hpp"
#include "fonts/font_loading.hpp"

namespace fonts {

// Built for overwriting: the table's own constructor empties every entry, so
// the large block need not be cleared first.
Font::Font() : table(std::make_unique_for_overwrite<fonts::GlyphTable>()) {}

bool Font::load(const std::filesystem::path& file) {
  if (used_) table->reset();
  used_ = true;
  const bool loaded = fonts::load_font_file(*table, kSlot, file);
  for (int code = 0; code <= fonts::kLastCode; ++code) {
    bool any = false;
    for (int r = 1; r <= 6; ++r) {
      widths[code][r] = static_cast<int>(table->entry(kSlot, code, r).size());
      any = any || widths[code][r] > 0;
    }
    has_picture[code] = any;
  }
  return loaded;
}

std::string unreadable_reason(const std::filesystem::path& file) {
  const core::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.is_open()) return std::strerror(errno);
  struct stat info{};
  const bool regular = ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode);
  return regular ? "read error" : "not a regular file";
}

namespace {

// Ours read straight into their FigFont: from the bytes in hand, or from the
// file when it was too large to come whole.
void read_to_set(const std::filesystem::path& file, std::string bytes, std::u32string_view only,
                 LoadedFont& loaded) {
  std::optional<fonts::FieldReader> fields;
  if (!bytes.empty())
    fields.emplace(std::move(bytes));
  else
    fields = fonts::FieldReader::open(file);
  if (!fields) {
    loaded.problem = unreadable_reason(file);
    return;
  }
  const auto wanted = [only](char32_t ch) { return std::binary_search(only.begin(), only.end(), ch); };
  fonts::DatFigFont read =
      only.empty() ? fonts::read_dat_fig_font(*fields) : fonts::read_dat_fig_font(*fields, wanted);
  if (read.any_row)
    loaded.dat_fig = std::move(read.font);
  else
    loaded.problem = "holds no picture";
}

LoadedFont load(const std::filesystem::path& file, std::unique_ptr<Font> table, bool to_set,
                std::u32string_view only) {
  LoadedFont loaded;
  fonts::FontFile found = fonts::read_font_file(file, to_set ? only : std::u32string_view());
  if (found.problem.empty() && found.kind == fonts::FontKind::fig) {
    if (found.fig_ink)
      loaded.fig = std::move(found.fig);
    else
      loaded.problem = "holds no picture";
  } else if (found.problem.empty() && to_set) {
    read_to_set(file, std::move(found.dat), only, loaded);
  } else if (found.problem.empty()) {
    if (!table) table = std::make_unique<Font>();
    if (!table->load(file))
      loaded.problem = unreadable_reason(file);
    else if (std::none_of(table->has_picture.begin(), table->has_picture.end(), [](bool b) { return b; }))
      loaded.problem = "holds no picture";
  } else {
    loaded.problem = std::move(found.problem);
  }
  loaded.dat = std::move(table);
  return loaded;
}

}  // namespace

LoadedFont load_any_font(const std::filesystem::path& file, std::unique_ptr<Font> table) {
  return load(file, std::move(table), false, {});
}

LoadedFont load_font_to_set(const std::filesystem::path& file, std::u32string_view only) {
  return load(file, nullptr, true, only);
}

}  // namespace fonts
