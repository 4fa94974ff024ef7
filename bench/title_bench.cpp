// The title screen on the real clock: how many animation passes a second and
// how much CPU the animation takes while it sleeps between strokes, and the
// time from the program's start (with the lister) to the drawn title screen.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "core/terminal.hpp"
#include "program/program.hpp"
#include "program/spine.hpp"
#include "screens/startup/title.hpp"

namespace {

namespace fs = std::filesystem;

// A terminal with the real clock and real sleeps that shows nothing and
// never has a key.
class SleepingTerminal : public core::Terminal {
 public:
  void present(const core::TextScreen&) override { ++presents; }
  std::optional<core::Key> next_key(double timeout_seconds) override {
    if (timeout_seconds > 0) sleep_for(timeout_seconds);
    return std::nullopt;
  }
  double time_of_day() override {
    using namespace std::chrono;
    const auto since_epoch = duration<double>(system_clock::now().time_since_epoch()).count();
    return since_epoch - 86400.0 * static_cast<long long>(since_epoch / 86400.0);
  }
  void sleep_for(double seconds) override {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  void beep() override {}
  void tone(int, double) override {}
  void suspend() override {}
  void resume() override {}

  long presents = 0;
};

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double wall_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One iteration is one pass of the animation: 18 pauses on the 18.2 Hz clock.
void BM_TitleAnimation(benchmark::State& state) {
  SleepingTerminal terminal;
  program::Program program(terminal);
  program.screen.reset_text_window();
  program.state.title.last_stroke_time = program.keyboard.clock_seconds();
  screens::draw_title_screen(program);
  const double cpu_start = cpu_seconds();
  const double wall_start = wall_seconds();
  for (auto _ : state) {
    if (screens::title_pass(program)) state.SkipWithError("the animation left the title screen");
  }
  const double wall = wall_seconds() - wall_start;
  state.counters["passes_per_s"] = static_cast<double>(state.iterations()) / wall;
  state.counters["cpu_percent"] = 100.0 * (cpu_seconds() - cpu_start) / wall;
  state.counters["presents_per_pass"] = static_cast<double>(terminal.presents) / state.iterations();
}
BENCHMARK(BM_TitleAnimation)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// A working folder with the bundled fonts, like the one a user starts in.
class FontFolder {
 public:
  FontFolder() {
    std::string pattern = (fs::temp_directory_path() / "bannerly-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    path_ = pattern;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(BANNERLY_SOURCE_DIR) / "fonts", ec))
      if (entry.path().extension() == ".DAT")
        fs::copy_file(entry.path(), path_ / entry.path().filename(), ec);
    previous_ = fs::current_path();
    fs::current_path(path_);
  }
  ~FontFolder() {
    std::error_code ec;
    if (path_.empty()) return;
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
  }
  FontFolder(const FontFolder&) = delete;
  FontFolder& operator=(const FontFolder&) = delete;
  bool ready() const { return !path_.empty(); }

 private:
  fs::path path_;
  fs::path previous_;
};

// The companions write to the real terminal; their bytes go nowhere here.
class QuietOutput {
 public:
  QuietOutput() : saved_(::dup(STDOUT_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null < 0) return;
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
  }
  ~QuietOutput() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  QuietOutput(const QuietOutput&) = delete;
  QuietOutput& operator=(const QuietOutput&) = delete;

 private:
  int saved_;
};

// start_up (VIDSET.COM, the lister writing FONTS.DIR, opening it) and the
// title page drawn and presented, before the first stroke pause.
void BM_StartToTitleScreen(benchmark::State& state) {
  FontFolder folder;
  if (!folder.ready()) return state.SkipWithError("no temporary folder");
  if (!fs::exists(fs::path(BANNERLY_BUILD_DIR) / "roster")) return state.SkipWithError("build roster first");
  for (auto _ : state) {
    SleepingTerminal terminal;
    program::Program program(terminal);
    program.runner.set_companion_dirs({BANNERLY_BUILD_DIR});
    {
      const QuietOutput quiet;
      program::start_up(program);
      screens::draw_title_screen(program);
      terminal.present(program.screen);
    }
    if (!fs::exists("FONTS.DIR")) state.SkipWithError("the lister wrote no catalog");
    fs::remove("FONTS.DIR");
  }
}
BENCHMARK(BM_StartToTitleScreen)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
