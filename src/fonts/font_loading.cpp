// Loading the chosen font data files into glyph-table slots, finding each by
// its catalog name plus ".dat" without regard to case. The loading display
// learns of each file through a callback.
#include "fonts/font_loading.hpp"

#include <algorithm>
#include <system_error>

namespace fonts {
namespace {

constexpr std::string_view kFontExtension = ".dat";
constexpr int kFieldsPerCode = kGlyphRows - 1;  // rows 1..6

char fold(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equal_nocase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold(x) == fold(y); });
}

std::string_view stem(std::string_view name) {
  return name.substr(0, name.rfind('.'));
}

// Among names that differ only in case the one spelled as asked wins, then
// one whose base name is spelled as asked, then the first in byte order.
int closeness(std::string_view candidate, std::string_view wanted) {
  if (candidate == wanted) return 2;
  return stem(candidate) == stem(wanted) ? 1 : 0;
}

}  // namespace

std::optional<std::filesystem::path> find_file_nocase(const std::string& name) {
  // Only names of the current directory itself can match: a name holding a
  // '/' never does, so a catalog entry cannot reach another folder.
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  std::error_code ec;
  std::filesystem::directory_iterator it(".", ec);
  if (ec) return std::nullopt;
  std::optional<std::string> best;
  int best_closeness = -1;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string candidate = it->path().filename().string();
    if (!equal_nocase(candidate, name)) continue;
    const int c = closeness(candidate, name);
    if (c > best_closeness || (c == best_closeness && candidate < *best)) {
      best = candidate;
      best_closeness = c;
    }
  }
  if (!best) return std::nullopt;
  return std::filesystem::path(".") / *best;
}

bool load_font_file(GlyphTable& table, int slot, const std::filesystem::path& path,
                    std::size_t longest_glyph) {
  auto file = FieldReader::open(path, longest_glyph);
  if (!file) return false;
  // Field k is row (k - 1) mod 6 + 1 of code (k - 1) div 6 + 1; a short file
  // fills what it has and leaves the rest as it was.
  for (int code = 1; code <= kLastCode; ++code) {
    for (int row = 1; row <= kFieldsPerCode; ++row) {
      auto field = file->read_field();
      if (!field) return true;
      table.set(slot, code, row, std::move(*field));
    }
  }
  return true;
}

void load_fonts(FontState& st, const LoadProgress& progress) {
  const int files = std::min(st.choice_index, kSlots - 1);
  for (int i = 1; i <= files; ++i) {
    if (progress.reading) progress.reading(i);
    const int choice = st.font_choice[static_cast<std::size_t>(i)];
    const bool listed = choice >= 1 && choice < static_cast<int>(st.font_catalog.size()) &&
                        !st.font_catalog[static_cast<std::size_t>(choice)].empty();
    bool loaded = false;
    if (listed) {
      const auto path =
          find_file_nocase(st.font_catalog[static_cast<std::size_t>(choice)] + std::string(kFontExtension));
      loaded = path && load_font_file(st.glyph_table, i, *path, kProgramLongestGlyph);
    }
    if (!loaded && progress.unreadable) progress.unreadable(i);
  }
}

}  // namespace fonts
