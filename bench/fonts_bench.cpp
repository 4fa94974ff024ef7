// Loading two font files of 942 fields, beside a plain read() of the same
// bytes, with the ratio printed at the end. Uses two bundled fonts when the
// tree has them, else two generated files of the usual form.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/scripted_terminal.hpp"
#include "fonts/font_loading.hpp"
#include "program/program.hpp"
#include "screens/startup/loading.hpp"

namespace {

namespace fs = std::filesystem;

// A font of the usual form: 942 quoted rows of blocks and blanks, CR LF lines.
std::string generated_font(unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes;
  for (int field = 0; field < 942; ++field) {
    const int width = 6 + static_cast<int>(random() % 9);
    bytes += '"';
    for (int c = 0; c < width; ++c) bytes += (random() % 3 == 0) ? ' ' : '\xdb';
    bytes += "\"\r\n";
  }
  return bytes;
}

// Two font files in a folder of their own, named FONT-B1.DAT and FONT-B2.DAT.
class FontFolder {
 public:
  FontFolder() {
    std::string pattern = (fs::temp_directory_path() / "bannerly-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    std::vector<fs::path> bundled;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(BANNERLY_SOURCE_DIR) / "fonts", ec)) {
      const std::string name = e.path().filename().string();
      if (name.starts_with("FONT-") && name.ends_with(".DAT")) bundled.push_back(e.path());
    }
    std::sort(bundled.begin(), bundled.end());
    for (int i = 0; i < 2; ++i) {
      const fs::path target = path_ / ("FONT-B" + std::to_string(i + 1) + ".DAT");
      if (bundled.size() >= 2) {
        fs::copy_file(bundled[static_cast<std::size_t>(i)], target);
        source_ += bundled[static_cast<std::size_t>(i)].filename().string() + " ";
      } else {
        std::ofstream(target, std::ios::binary) << generated_font(static_cast<unsigned>(i + 1));
        source_ = "generated ";
      }
      files_.push_back(target);
      bytes_ += fs::file_size(target);
    }
  }
  ~FontFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  FontFolder(const FontFolder&) = delete;
  FontFolder& operator=(const FontFolder&) = delete;

  const fs::path& path() const { return path_; }
  const std::vector<fs::path>& files() const { return files_; }
  std::uintmax_t bytes() const { return bytes_; }
  const std::string& source() const { return source_; }

 private:
  fs::path path_;
  std::vector<fs::path> files_;
  std::uintmax_t bytes_ = 0;
  std::string source_;
};

FontFolder& folder() {
  static FontFolder f;
  return f;
}

void BM_PlainRead(benchmark::State& state) {
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    for (const fs::path& file : folder().files()) {
      const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
      ssize_t got = 0;
      while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) benchmark::DoNotOptimize(buffer.data());
      ::close(fd);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder().bytes()));
  state.SetLabel(folder().source());
}

void BM_LoadFontFiles(benchmark::State& state) {
  auto table = std::make_unique<fonts::GlyphTable>();
  for (auto _ : state) {
    for (int slot = 1; slot <= 2; ++slot)
      benchmark::DoNotOptimize(
          fonts::load_font_file(*table, slot, folder().files()[static_cast<std::size_t>(slot - 1)]));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder().bytes()));
}

// The whole of load_fonts as the program runs it: names found without regard
// to case in the current directory, and the loading display drawn.
void BM_LoadFonts(benchmark::State& state) {
  const fs::path previous = fs::current_path();
  fs::current_path(folder().path());
  core::ScriptedTerminal terminal;
  auto program = std::make_unique<program::Program>(terminal);
  program::ProgramState& st = program->state;
  st.fonts.font_catalog = {"font-b1", "FONT-B2"};
  st.fonts.font_choice = {1, 2};
  st.fonts.choice_index = 2;
  for (auto _ : state) screens::load_fonts(*program);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder().bytes()));
  fs::current_path(previous);
}

// The two fonts, each followed by range(0) MiB of other bytes (sparse: no disk
// space), loaded as the program loads them: the time and the peak memory of a
// process that does only that must not grow with what follows the fields.
void BM_LoadFontsFollowedBy(benchmark::State& state) {
  const std::uint64_t tail = static_cast<std::uint64_t>(state.range(0)) << 20;
  std::vector<fs::path> files;
  for (const fs::path& file : folder().files()) {
    const fs::path padded = folder().path() / ("PADDED-" + file.filename().string());
    fs::copy_file(file, padded, fs::copy_options::overwrite_existing);
    fs::resize_file(padded, fs::file_size(file) + tail);
    files.push_back(padded);
  }
  auto table = std::make_unique<fonts::GlyphTable>();
  for (auto _ : state)
    for (int slot = 1; slot <= 2; ++slot)
      benchmark::DoNotOptimize(fonts::load_font_file(*table, slot, files[static_cast<std::size_t>(slot - 1)],
                                                     fonts::kProgramLongestGlyph));
  // Peak memory of a fresh process that loads them once.
  const pid_t child = ::fork();
  if (child == 0) {
    auto fresh = std::make_unique<fonts::GlyphTable>();
    for (int slot = 1; slot <= 2; ++slot)
      fonts::load_font_file(*fresh, slot, files[static_cast<std::size_t>(slot - 1)],
                            fonts::kProgramLongestGlyph);
    ::_exit(0);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  state.counters["child_peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
  for (const fs::path& file : files) fs::remove(file);
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFontsFollowedBy)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFontFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFonts)->Unit(benchmark::kMicrosecond);

// Shows the runs as usual and, at the end, each loading beside the plain read.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        seconds_[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto plain = seconds_.find("BM_PlainRead");
    if (plain == seconds_.end() || plain->second <= 0) return;
    for (const auto& [name, seconds] : seconds_)
      if (name != plain->first)
        std::printf("%s: %.1f us for both files, %.1f x the plain read\n", name.c_str(), seconds * 1e6,
                    seconds / plain->second);
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
