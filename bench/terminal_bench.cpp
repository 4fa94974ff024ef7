// The real terminal on a pseudo-terminal: bytes sent for a full redraw of a
// busy screen and for a one-cell change, a key's way to the screen, CPU used
// while waiting for a key, and the time from start to the first drawn screen
// (the terminal alone and the whole program).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/text_screen.hpp"
#include "curses/terminal.hpp"
#include "pty.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr const char* kTerminalType = "xterm-256color";

using bench::Pty;

// Every cell different from its neighbours in code and colour; `shift` changes every cell.
void fill_busy(core::TextScreen& screen, int shift) {
  screen.reset_text_window();
  for (int r = 1; r <= core::kRows; ++r)
    for (int c = 1; c <= core::kColumns; ++c) {
      const int n = (r * core::kColumns + c + shift);
      screen.set_colour(n % 16 + ((n / 16) % 7 == 0 ? 16 : 0), (n / 3 + shift) % 8);
      screen.print_at(r, c, std::string(1, static_cast<char>(32 + n % 224)));
    }
}

void BM_FullRedrawBytes(benchmark::State& state) {
  Pty pty;
  if (!pty.ready()) return state.SkipWithError("no pseudo-terminal");
  curses::CursesTerminal terminal(pty.terminal_fd(), pty.terminal_fd(), kTerminalType);
  core::TextScreen a, b;
  fill_busy(a, 0);
  fill_busy(b, 1);
  pty.bytes_of([&] { terminal.present(a); });
  std::size_t bytes = 0;
  bool second = true;
  for (auto _ : state) {
    bytes += pty.bytes_of([&] { terminal.present(second ? b : a); });
    second = !second;
  }
  state.counters["bytes_per_redraw"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullRedrawBytes)->Unit(benchmark::kMicrosecond);

// One cell in the middle of a busy screen changes its character (arg 0) or its
// character and colours (arg 1).
void BM_OneCellChangeBytes(benchmark::State& state) {
  Pty pty;
  if (!pty.ready()) return state.SkipWithError("no pseudo-terminal");
  curses::CursesTerminal terminal(pty.terminal_fd(), pty.terminal_fd(), kTerminalType);
  core::TextScreen screen;
  fill_busy(screen, 0);
  pty.bytes_of([&] { terminal.present(screen); });
  const bool recolour = state.range(0) == 1;
  std::size_t bytes = 0;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    if (recolour) screen.set_colour(flip ? 14 : 7, flip ? 1 : 0);
    screen.print_at(12, 40, flip ? "A" : "B");
    bytes += pty.bytes_of([&] { terminal.present(screen); });
  }
  state.counters["bytes_per_change"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneCellChangeBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A key typed to its effect on the display: read, decoded, one cell drawn and sent.
void BM_KeyToScreen(benchmark::State& state) {
  Pty pty;
  if (!pty.ready()) return state.SkipWithError("no pseudo-terminal");
  curses::CursesTerminal terminal(pty.terminal_fd(), pty.terminal_fd(), kTerminalType);
  core::TextScreen screen;
  fill_busy(screen, 0);
  pty.bytes_of([&] { terminal.present(screen); });
  bool flip = false;
  for (auto _ : state) {
    pty.bytes_of([&] {
      pty.send("\x1b[A");
      const auto key = terminal.next_key(1);
      if (!key) state.SkipWithError("the key did not arrive");
      flip = !flip;
      screen.print_at(12, 40, flip ? "A" : "B");
      terminal.present(screen);
    });
  }
}
BENCHMARK(BM_KeyToScreen)->UseRealTime()->Unit(benchmark::kMicrosecond);

// CPU of the calling thread only: the thread that reads the pty is the benchmark's, not the program's.
double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// next_key(5) with no key coming: the wait sleeps in poll().
void BM_WaitingForAKeyCpu(benchmark::State& state) {
  Pty pty;
  if (!pty.ready()) return state.SkipWithError("no pseudo-terminal");
  curses::CursesTerminal terminal(pty.terminal_fd(), pty.terminal_fd(), kTerminalType);
  core::TextScreen screen;
  fill_busy(screen, 0);
  pty.bytes_of([&] { terminal.present(screen); });
  double cpu_percent = 0;
  for (auto _ : state) {
    const double cpu_start = cpu_seconds();
    const auto wall_start = Clock::now();
    const auto key = terminal.next_key(5);
    const double wall = std::chrono::duration<double>(Clock::now() - wall_start).count();
    cpu_percent = 100.0 * (cpu_seconds() - cpu_start) / wall;
    if (key) state.SkipWithError("a key arrived");
  }
  state.counters["cpu_percent_of_a_core"] = cpu_percent;
}
BENCHMARK(BM_WaitingForAKeyCpu)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The terminal opened and its first screen on the display.
void BM_TerminalToFirstScreen(benchmark::State& state) {
  Pty pty;
  if (!pty.ready()) return state.SkipWithError("no pseudo-terminal");
  core::TextScreen screen;
  screen.reset_text_window();
  screen.print_at(13, 35, "FIRST SCREEN");
  for (auto _ : state) {
    const std::size_t from = pty.size();
    curses::CursesTerminal terminal(pty.terminal_fd(), pty.terminal_fd(), kTerminalType);
    terminal.present(screen);
    if (!pty.wait_for("FIRST SCREEN", from, 5)) state.SkipWithError("nothing drawn");
  }
}
BENCHMARK(BM_TerminalToFirstScreen)->Unit(benchmark::kMillisecond);

// The whole program started in a folder with the bundled fonts: the time to its
// first screen and to the title's menu line (after the lister has run).
void BM_ProgramToFirstScreen(benchmark::State& state) {
  const fs::path program = fs::path(BANNERLY_BUILD_DIR) / "bannerly";
  if (!fs::exists(program)) return state.SkipWithError("bannerly is not built");
  const fs::path folder = fs::temp_directory_path() / ("bannerly-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(fs::path(BANNERLY_SOURCE_DIR) / "fonts"))
    if (entry.path().extension() == ".DAT" || entry.path().filename() == "GLYPHS.PAK")
      fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);

  const std::string first = "INITIALIZING";
  const std::string title = "UN PROGRAM";
  double first_ms = 0, title_ms = 0;
  for (auto _ : state) {
    Pty pty;
    if (!pty.ready()) return state.SkipWithError("no pseudo-terminal");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, pty.terminal_name().c_str(), O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&actions, 0, 1);
    posix_spawn_file_actions_adddup2(&actions, 0, 2);
    posix_spawnattr_t attrs;
    posix_spawnattr_init(&attrs);
    posix_spawnattr_setflags(&attrs, POSIX_SPAWN_SETSID);  // the pty becomes its controlling terminal
    std::string term = std::string("TERM=") + kTerminalType, lang = "LANG=C.UTF-8";
    std::string path = std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    char* env[] = {term.data(), lang.data(), path.data(), nullptr};
    std::string exe = program.string();
    char* argv[] = {exe.data(), nullptr};
    pid_t pid = -1;
    const auto start = Clock::now();
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, &attrs, argv, env);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attrs);
    if (spawned != 0) return state.SkipWithError("cannot start bannerly");
    const auto shown_first = pty.wait_for(first, 0, 10);
    const auto first_at = Clock::now();
    const auto shown_title = pty.wait_for(title, 0, 10);
    const auto title_at = Clock::now();
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!shown_first || !shown_title) return state.SkipWithError("no title screen within 10 s");
    first_ms = std::chrono::duration<double, std::milli>(first_at - start).count();
    title_ms = std::chrono::duration<double, std::milli>(title_at - start).count();
    state.SetIterationTime(std::chrono::duration<double>(title_at - start).count());
  }
  state.counters["ms_to_first_screen"] = first_ms;
  state.counters["ms_to_title_menu"] = title_ms;
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_ProgramToFirstScreen)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
