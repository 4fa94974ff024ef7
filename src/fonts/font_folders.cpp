// Font folders and the files in them. Names match without regard to case, as
// the program matches font file names; names spelled exactly are looked up
// first in every folder, so that a large folder is listed only when it has
// to be, and then once.
#include "fonts/font_folders.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "core/ascii.hpp"
#include "core/environment.hpp"
#include "core/font_file_name.hpp"
#include "core/posix_io.hpp"
#include "core/unique_fd.hpp"

namespace fonts {
namespace {

constexpr std::string_view kFontPrefix = "FONT-";
constexpr std::size_t kIndexChunk = std::size_t{1} << 14;
constexpr std::size_t kLongestIndexLine = std::size_t{1} << 12;
constexpr std::string_view kFontSuffix = ".DAT";
constexpr std::array<std::string_view, 2> kFigSuffixes = {".flf", ".tlf"};
constexpr const char* kFigletFolder = "/usr/share/figlet";

bool exists(const std::string& p) {
  struct stat info{};
  return ::stat(p.c_str(), &info) == 0;
}

bool is_file(const Path& p) {
  struct stat info{};
  return ::stat(p.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool is_folder(const std::string& p) {
  struct stat info{};
  return ::stat(p.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder's names, each with whether the listing says it is a regular file
// (DT_REG), a folder or link to check (DT_UNKNOWN and the rest: checked by
// name), read with the plain directory calls once per run and kept.
struct Listing {
  std::vector<std::pair<std::string, bool>> names;  // the name, known to be a regular file
};

const Listing& listing_of(const Path& folder) {
  // Filled from the main thread only: the run lists its folders before any font is read.
  static std::map<std::string, Listing> listed;
  auto [slot, fresh] = listed.try_emplace(folder.string());
  if (!fresh) return slot->second;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return slot->second;
  const std::unique_ptr<DIR, int (*)(DIR*)> closer(dir, ::closedir);
  while (const dirent* entry = ::readdir(dir))
    slot->second.names.emplace_back(entry->d_name, entry->d_type == DT_REG);
  return slot->second;
}

// Each name of a folder that is no folder (a regular file, or one the
// listing cannot tell and a stat says is none).
template <typename Each>
void each_file(const Path& folder, bool (*keep)(std::string_view), Each each) {
  for (const auto& [name, regular] : listing_of(folder).names) {
    if (!keep(name)) continue;
    if (regular || is_file(folder / name)) each(std::string_view(name));
  }
}

bool has_suffix(std::string_view value, std::string_view suffix) {
  return value.size() > suffix.size() && same_name(value.substr(value.size() - suffix.size()), suffix);
}

bool is_fig_name(std::string_view name) {
  return has_suffix(name, kFigSuffixes[0]) || has_suffix(name, kFigSuffixes[1]);
}

std::string font_file_name(std::string_view code) {
  return std::string(kFontPrefix) + core::ascii_upper(code) + std::string(kFontSuffix);
}

// The first cells.size() tab-separated cells of a line, as pieces of it; the
// count of all its cells.
template <std::size_t N>
std::size_t split_tabs(std::string_view line, std::array<std::string_view, N>& cells) {
  for (std::size_t count = 0;; ++count) {
    const std::size_t tab = line.find('\t');
    if (count < N) cells[count] = line.substr(0, tab);
    if (tab == std::string_view::npos) return count + 1;
    line.remove_prefix(tab + 1);
  }
}

std::string trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\r'; };
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  return std::string(s);
}

}  // namespace

bool same_name(std::string_view a, std::string_view b) {
  return core::equal_ignoring_case(a, b);
}

std::optional<std::string> code_of(std::string_view name) {
  if (!core::is_font_file_name(name)) return std::nullopt;
  return core::ascii_upper(name.substr(kFontPrefix.size(), 2));
}

std::optional<Path> installed_font_folder() {
  char exe[4096];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return std::nullopt;
  std::string bin(exe, static_cast<std::size_t>(n));
  bin.erase(bin.rfind('/') + 1);
  const std::string share = bin.substr(0, bin.find_last_of('/', bin.size() - 2) + 1) + "share/bannerly";
  for (const std::string& candidate : {share, bin + "fonts"})
    if (is_folder(candidate)) return Path(candidate);
  return std::nullopt;
}

Path figlet_font_folder() {
  const std::string set = core::env_or_empty("FIGLET_FONTDIR");
  return set.empty() ? Path(kFigletFolder) : Path(set);
}

std::vector<Path> font_folders(const std::vector<std::string>& dirs) {
  std::vector<Path> folders(dirs.begin(), dirs.end());
  folders.emplace_back(".");
  if (auto installed = installed_font_folder()) folders.push_back(*installed);
  folders.push_back(figlet_font_folder());
  return folders;
}

namespace {

// A file of a folder by name. Spelled exactly, it costs one stat; without
// regard to case, the folder's listing (read once per run): the name as
// spelled if it is there, else the first match in byte order.
std::optional<Path> exact_file(const Path& folder, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  Path exact = folder / std::string(name);
  if (is_file(exact)) return exact;
  return std::nullopt;
}

std::optional<Path> any_case_file(const Path& folder, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  std::optional<std::string_view> best;
  for (const auto& [candidate, regular] : listing_of(folder).names) {
    if (!same_name(candidate, name)) continue;
    if (candidate == name) return exact_file(folder, name);
    if (!best || candidate < *best) best = candidate;
  }
  if (!best) return std::nullopt;
  return folder / *best;
}

}  // namespace

std::optional<Path> find_nocase(const Path& folder, std::string_view name) {
  if (auto file = exact_file(folder, name)) return file;
  return any_case_file(folder, name);
}

std::vector<std::pair<std::string, Path>> font_files(const Path& folder) {
  // Per code the name as the program spells it, else the first in byte order.
  std::map<std::string, std::string> picked;
  each_file(
      folder, [](std::string_view name) { return code_of(name).has_value(); },
      [&](std::string_view name) {
        const auto code = code_of(name);
        auto [slot, fresh] = picked.try_emplace(*code, name);
        if (fresh) return;
        const std::string canonical = font_file_name(*code);
        if (slot->second != canonical && (name == canonical || name < slot->second)) slot->second = name;
      });
  std::vector<std::pair<std::string, Path>> files;
  files.reserve(picked.size());
  for (const auto& [code, name] : picked) files.emplace_back(code, folder / name);
  return files;
}

std::vector<Path> fig_font_files(const Path& folder) {
  std::vector<std::string> names;
  each_file(folder, is_fig_name, [&](std::string_view name) { names.emplace_back(name); });
  std::sort(names.begin(), names.end());
  std::vector<Path> files;
  files.reserve(names.size());
  for (const std::string& name : names) files.push_back(folder / name);
  return files;
}

namespace {

std::vector<FontName> read_name_index_file(const std::optional<Path>& file) {
  std::vector<FontName> names;
  if (!file) return names;
  const auto take = [&names](std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') return;
    constexpr std::size_t kLayoutColumn = 7;
    constexpr std::size_t kClassColumn = 8;
    std::array<std::string_view, kClassColumn + 1> cells{};
    const std::size_t count = split_tabs(line, cells);
    if (count < 2) return;
    FontName entry{core::ascii_upper(trimmed(cells[0])), trimmed(cells[1]), trimmed(cells[2]),
                   trimmed(cells[kLayoutColumn]), trimmed(cells[kClassColumn])};
    if (entry.code.size() != 2 || entry.name.empty()) return;
    names.push_back(std::move(entry));
  };
  // Opened as the fonts are, so that a FIFO under the index's name cannot hang
  // the open; only a regular file is read.
  const core::UniqueFd fd(::open(file->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat info{};
  if (!fd.is_open() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return names;
  // A line longer than any entry is passed over as it comes, never held whole.
  std::string line;
  bool too_long = false;
  std::array<char, kIndexChunk> buffer;  // filled by the reads alone: no page of it touched before
  // What the file held when it was opened: the read that brings its last
  // byte is the last (an index smaller than the buffer comes in one read).
  auto left = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
  core::read_chunks(fd.get(), buffer, [&](std::string_view chunk) {
    left -= std::min<std::uint64_t>(left, chunk.size());
    for (;;) {
      const std::size_t end = chunk.find('\n');
      const std::string_view part = chunk.substr(0, end);
      too_long = too_long || line.size() + part.size() > kLongestIndexLine;
      if (!too_long) line += part;
      if (end == std::string_view::npos) return left > 0;
      if (!too_long) take(line);
      line.clear();
      too_long = false;
      chunk.remove_prefix(end + 1);
    }
  });
  if (!too_long) take(line);
  return names;
}

}  // namespace

std::vector<FontName> read_name_index(const Path& folder) {
  return read_name_index_file(find_nocase(folder, kNameIndex));
}

std::optional<FontName> index_entry(const Path& font_file) {
  const auto code = code_of(font_file.filename().string());
  if (!code) return std::nullopt;
  for (FontName& entry :
       read_name_index(font_file.parent_path().empty() ? Path(".") : font_file.parent_path()))
    if (entry.code == *code) return std::move(entry);
  return std::nullopt;
}

namespace {

constexpr std::string_view kTwinPrefix = "bannerly-";

Path folder_of(const Path& file) {
  return file.parent_path().empty() ? Path(".") : file.parent_path();
}

}  // namespace

std::optional<Path> twin_of(const Path& dat_file) {
  if (const auto entry = index_entry(dat_file))
    if (auto twin = twin_in(folder_of(dat_file), *entry)) return twin;
  return bundled_twin(dat_file);
}

namespace {

// Our fonts are some 10 kB; a file far larger is no copy of one.
constexpr off_t kLargestCopy = off_t{1} << 20;

// The bytes of a regular file no larger than kLargestCopy, once its size is
// known to be `size`; nullopt when it cannot be read whole.
std::optional<std::string> bytes_of(const Path& file, off_t size) {
  const core::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat info{};
  if (!fd.is_open() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != size)
    return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!core::read_all_at(fd.get(), bytes, 0)) return std::nullopt;
  return bytes;
}

// Whether two files hold the same bytes: their sizes first, then their contents.
bool same_bytes(const Path& a, const Path& b) {
  struct stat one{}, other{};
  if (::stat(a.c_str(), &one) != 0 || ::stat(b.c_str(), &other) != 0) return false;
  if (one.st_size != other.st_size || one.st_size > kLargestCopy) return false;
  const auto left = bytes_of(a, one.st_size);
  return left && left == bytes_of(b, one.st_size);
}

}  // namespace

std::optional<Path> bundled_twin(const Path& dat_file) {
  const auto code = code_of(dat_file.filename().string());
  const auto installed = installed_font_folder();
  if (!code || !installed) return std::nullopt;
  const auto ours = exact_file(*installed, font_file_name(*code));
  if (!ours || !same_bytes(dat_file, *ours)) return std::nullopt;
  for (const FontName& entry : read_name_index(*installed))
    if (entry.code == *code) return twin_in(*installed, entry);
  return std::nullopt;
}

std::optional<Path> twin_in(const Path& folder, const FontName& entry) {
  const std::string name = std::string(kTwinPrefix) + core::ascii_lower(entry.name);
  for (const std::string_view suffix : kFigSuffixes)
    if (auto file = exact_file(folder, name + std::string(suffix))) return file;
  return std::nullopt;
}

std::optional<FontName> twin_entry(const Path& twin_file) {
  const std::string file = twin_file.filename().string();
  if (file.size() <= kTwinPrefix.size() + 4 || file.compare(0, kTwinPrefix.size(), kTwinPrefix) != 0)
    return std::nullopt;
  const std::string name = file.substr(kTwinPrefix.size(), file.size() - kTwinPrefix.size() - 4);
  for (FontName& entry : read_name_index(folder_of(twin_file)))
    if (core::ascii_lower(entry.name) == name) return std::move(entry);
  return std::nullopt;
}

namespace {

// A value that is no path and no file name, in one folder: one of our codes or
// names first, then a FIGlet or TOIlet font of that name; the files spelled
// as asked, or (exact false) in any case.
std::optional<Path> named_in(const Path& folder, const std::string& value, bool exact) {
  const auto find = [&](std::string_view name) {
    return exact ? exact_file(folder, name) : any_case_file(folder, name);
  };
  if (value.size() == 2)
    if (auto file = find(font_file_name(value))) return file;
  for (const FontName& entry : read_name_index_file(find(kNameIndex))) {
    if (!same_name(entry.name, value)) continue;
    if (auto file = find(font_file_name(entry.code))) return file;
  }
  for (const std::string_view suffix : kFigSuffixes)
    if (auto file = find(value + std::string(suffix))) return file;
  return std::nullopt;
}

}  // namespace

std::optional<Path> pick_font(const std::string& value, const std::vector<Path>& folders) {
  if (value.find('/') != std::string::npos) {
    // The file itself, whatever it is (what is no font is refused by its content).
    if (exists(value)) return Path(value);
    for (const std::string_view suffix : kFigSuffixes)
      if (exists(value + std::string(suffix))) return Path(value + std::string(suffix));
    return std::nullopt;
  }
  // A compressed font's name is a file name too.
  const bool file_name = has_suffix(value, kFontSuffix) || is_fig_name(value) || has_suffix(value, ".zip") ||
                         has_suffix(value, ".gz");
  // Every folder by the names spelled as asked, one stat each, before any
  // folder is listed for a name in another case.
  for (const bool exact : {true, false})
    for (const Path& folder : folders)
      if (auto file = !file_name ? named_in(folder, value, exact)
                      : exact    ? exact_file(folder, value)
                                 : any_case_file(folder, value))
        return file;
  return std::nullopt;
}

}  // namespace fonts
