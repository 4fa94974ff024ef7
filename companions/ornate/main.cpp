// ornate: the demonstration. Plays the show file ORNATE.COM of the current
// directory (GLYPHS.PAK under its running name) with the fonts found there;
// any key ends it, and so does a show file that is missing or broken.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/folder_lookup.hpp"
#include "core/invocation.hpp"
#include "core/keyboard.hpp"
#include "core/named_input.hpp"
#include "core/printable.hpp"
#include "core/text_screen.hpp"
#include "core/unique_fd.hpp"
#include "curses/terminal.hpp"
#include "fonts/font_loading.hpp"
#include "fonts/glyph_table.hpp"
#include "scene_drawing.hpp"
#include "show_file.hpp"

namespace {

constexpr std::string_view kShowFile = "ORNATE.COM";
constexpr std::size_t kLargestShow = 1 << 20;

constexpr std::string_view kUsage =
    "usage: ornate [SHOW-FILE]\n"
    "       ornate --check SHOW-FILE\n"
    "Plays the BANNERLY demonstration: the show file (ORNATE.COM of the current\n"
    "directory when none is named) drawn with the FONT-*.DAT files found there.\n"
    "Any key ends it; a missing or broken show file ends it at once.\n"
    "--check reads the show file and says whether it plays, and if not, why.\n";

// At most kLargestShow bytes and one more, to tell a file that is too large.
// A file found by name in the current directory must be a regular one and is
// opened without waiting, so that a FIFO planted under the name cannot hang
// the show; a file the user names may be a pipe.
std::optional<std::string> read_small_file(const std::filesystem::path& path, bool found_by_name) {
  const auto waiting = [&path] {
    std::fprintf(stderr, "ornate: waiting for a writer on %s\n", core::printable(path.string()).c_str());
  };
  const core::UniqueFd file =
      found_by_name ? core::UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK))
                    : core::open_named_input(path.string(), waiting);
  if (!file.is_open()) return std::nullopt;
  struct stat info{};
  if (::fstat(file.get(), &info) != 0 || (found_by_name && !S_ISREG(info.st_mode))) return std::nullopt;
  std::string bytes(kLargestShow + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > kLargestShow) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

std::optional<ornate::Show> load_show(const std::filesystem::path& path, bool found_by_name,
                                      ornate::ShowFault& fault) {
  const auto bytes = read_small_file(path, found_by_name);
  if (!bytes) {
    fault = {0, "cannot be read (missing, unreadable or larger than 1 MiB)"};
    return std::nullopt;
  }
  auto reading = ornate::read_show(*bytes);
  fault = reading.fault;
  return std::move(reading.show);
}

int check(const char* file) {
  ornate::ShowFault fault;
  const auto show = load_show(file, false, fault);
  const std::string name = core::printable(file);
  if (!show) {
    const std::string reason = core::printable(fault.reason);
    if (fault.line > 0)
      std::fprintf(stderr, "%s: line %d: %s\n", name.c_str(), fault.line, reason.c_str());
    else
      std::fprintf(stderr, "%s: %s\n", name.c_str(), reason.c_str());
    return 1;
  }
  double seconds = 0;
  for (const auto& scene : show->scenes) seconds += scene.seconds;
  std::printf("%s: %zu scenes, %.1f seconds\n", name.c_str(), show->scenes.size(), seconds);
  return 0;
}

// Every scene's lines as pictures: in its font when that font file could be
// read, as plain text otherwise.
std::vector<std::vector<ornate::Picture>> make_pictures(const ornate::Show& show) {
  std::map<std::string, std::unique_ptr<fonts::GlyphTable>> fonts_read;
  std::vector<std::vector<ornate::Picture>> out;
  for (const auto& scene : show.scenes) {
    const fonts::GlyphTable* table = nullptr;
    if (!scene.font.empty()) {
      auto [it, fresh] = fonts_read.try_emplace(scene.font);
      if (fresh) {
        auto loaded = std::make_unique<fonts::GlyphTable>();
        const auto path = core::find_file_nocase(scene.font + ".DAT");
        if (path && fonts::load_font_file(*loaded, 1, *path)) it->second = std::move(loaded);
      }
      table = it->second.get();
    }
    auto& pictures = out.emplace_back();
    for (const auto& line : scene.lines)
      pictures.push_back(table ? ornate::banner_picture(*table, 1, line) : ornate::plain_picture(line));
  }
  return out;
}

// Seconds from `elapsed` until the scene's picture next changes.
double until_change(const ornate::Scene& scene, double elapsed) {
  const double left = scene.seconds - elapsed;
  switch (scene.effect) {
    case ornate::Effect::still:
      return left;
    case ornate::Effect::scroll:
      return std::min(left, ornate::kFrameStep);
    case ornate::Effect::cycle: {
      const double step = ornate::kCycleStep;
      const double next = (static_cast<int>(elapsed / step) + 1) * step;
      return std::min(left, next - elapsed);
    }
  }
  return left;
}

// Plays every scene for its time; false when a key ended the show.
bool play(const ornate::Show& show, const std::vector<std::vector<ornate::Picture>>& pictures,
          core::Terminal& terminal) {
  core::TextScreen screen;
  using clock = std::chrono::steady_clock;
  for (std::size_t i = 0; i < show.scenes.size(); ++i) {
    const auto& scene = show.scenes[i];
    const auto start = clock::now();
    for (;;) {
      const double elapsed = std::chrono::duration<double>(clock::now() - start).count();
      if (elapsed >= scene.seconds) break;
      ornate::draw_scene(screen, scene, pictures[i], elapsed);
      terminal.present(screen);
      // Any key ends the show; a paste is no key.
      const auto key = terminal.next_key(until_change(scene, elapsed));
      if (key && std::holds_alternative<std::string>(*key)) return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = core::invoked_name(argc > 0 ? argv[0] : nullptr, "ornate");
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--help" || first == "-h") {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return 0;
  }
  if (first == "--version" || first == "-V") {
    std::fputs(core::version_line(name, BANNERLY_VERSION).c_str(), stdout);
    return 0;
  }
  if (first == "--check") {
    if (argc != 3) {
      std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
      return 2;
    }
    return check(argv[2]);
  }
  if (argc > 2 || first.starts_with("-")) {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
    return 2;
  }

  // The show plays only on a terminal; without one, say so, as the viewers do.
  if (!::isatty(STDIN_FILENO)) {
    std::fprintf(stderr, "%s: standard input is not a terminal\n", name.c_str());
    return 1;
  }
  std::optional<std::filesystem::path> path;
  if (argc == 2)
    path = std::filesystem::path(argv[1]);
  else
    path = core::find_file_nocase(std::string(kShowFile));
  if (!path) return 0;
  // A missing show ends quietly, but something else under its name (a FIFO,
  // a folder) is never read, and the user is told why nothing played.
  if (std::error_code ec; argc != 2 && !std::filesystem::is_regular_file(*path, ec)) {
    std::fprintf(stderr, "%s: %s is not a regular file; there is no show to play\n", name.c_str(),
                 core::printable(path->filename().string()).c_str());
    return 1;
  }
  ornate::ShowFault fault;
  const auto show = load_show(*path, argc != 2, fault);
  if (!show) return 0;

  return curses::run_with_terminal(
      [&](curses::CursesTerminal& terminal) {
        play(*show, make_pictures(*show), terminal);
        return 0;
      },
      // Without a terminal to play on there is nothing to show; the caller carries on.
      [](const std::exception&) { return 0; });
}
