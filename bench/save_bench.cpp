// One save into BL.TXT in a folder of range(0) other files: the exact name is
// looked for first, so the folder is walked only when BL.TXT is not there.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "banner/output_file.hpp"

namespace {

namespace fs = std::filesystem;

void BM_SaveInAFolderOf(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "bannerly-save-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  const fs::path folder = pattern;
  for (long i = 0; i < state.range(0); ++i)
    std::ofstream(folder / ("BANNER" + std::to_string(i) + ".TXT")) << "x";
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  std::ofstream(banner::kOutputFile) << "";
  banner::BannerState banner;
  banner.line_text = "HELLO";
  for (int r = 1; r <= 6; ++r) banner.banner_rows[r] = "#### #### ####";
  for (auto _ : state) {
    benchmark::DoNotOptimize(banner::append_banner(banner));
    state.PauseTiming();
    fs::resize_file(banner::kOutputFile, 0);  // the file stays small
    state.ResumeTiming();
  }
  fs::current_path(previous);
  std::error_code ec;
  fs::remove_all(folder, ec);
}

BENCHMARK(BM_SaveInAFolderOf)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
