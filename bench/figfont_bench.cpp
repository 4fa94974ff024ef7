// A FIGlet font on the command line, the whole process each time, beside
// figlet doing the same in one run: standard.flf at full width for one line
// given as an argument and for 10,000 lines from standard input, and the
// largest font Debian ships (bigmono12.tlf, zipped, three thousand
// characters) for one line. Prints the ratios against figlet.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kLines = 10000;
const std::string kBannerly = std::string(BANNERLY_BUILD_DIR) + "/bannerly";
const std::string kFiglet = "/usr/bin/figlet";
const std::string kFonts = "/usr/share/figlet/";

const std::string& lines_file() {
  static const std::string path = [] {
    const std::string p = "/tmp/bannerly-figfont-bench-lines.txt";
    std::ofstream out(p);
    for (int i = 0; i < kLines; ++i) out << "Hello World\n";
    return p;
  }();
  return path;
}

// Runs argv with standard input from `input` (or /dev/null) and standard output to /dev/null.
bool run(const std::vector<std::string>& args, const std::string& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return false;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The same work for each: bannerly is given the font's path, figlet its name in its own folder.
std::vector<std::string> command(bool ours, const std::string& font) {
  if (ours) return {kBannerly, "-f", kFonts + font, "-W"};
  return {kFiglet, "-f", font, "-W"};
}

void one_line(benchmark::State& state, const std::string& font) {
  const bool ours = state.range(0) == 1;
  if (::access(kFiglet.c_str(), X_OK) != 0) return state.SkipWithError("figlet is not installed");
  std::vector<std::string> args = command(ours, font);
  args.push_back("Hello World");
  for (auto _ : state)
    if (!run(args, "")) return state.SkipWithError("the run failed");
  state.SetLabel((ours ? "bannerly -f " + kFonts : std::string("figlet -f ")) + font + " -W 'Hello World'");
}

void BM_OneLine(benchmark::State& state) {
  one_line(state, "standard.flf");
}
BENCHMARK(BM_OneLine)->ArgName("bannerly")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LargestFont(benchmark::State& state) {
  one_line(state, "bigmono12.tlf");
}
BENCHMARK(BM_LargestFont)->ArgName("bannerly")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TenThousandLines(benchmark::State& state) {
  const bool ours = state.range(0) == 1;
  if (::access(kFiglet.c_str(), X_OK) != 0) return state.SkipWithError("figlet is not installed");
  const std::vector<std::string> args = command(ours, "standard.flf");
  for (auto _ : state)
    if (!run(args, lines_file())) return state.SkipWithError("the run failed");
  state.SetLabel(ours ? "bannerly -f standard.flf -W < 10,000 lines"
                      : "figlet -f standard -W < 10,000 lines");
}
BENCHMARK(BM_TenThousandLines)
    ->ArgName("bannerly")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Keeps each run's mean real time so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void ratio(const char* what, const std::string& benchmark) const {
    const auto a = times_.find(benchmark + "/bannerly:1/real_time"),
               b = times_.find(benchmark + "/bannerly:0/real_time");
    if (a == times_.end() || b == times_.end()) return;
    std::printf("%-40s bannerly/figlet = %.3f\n", what, a->second / b->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.ratio("standard.flf -W, one line:", "BM_OneLine");
  reporter.ratio("standard.flf -W, 10,000 lines:", "BM_TenThousandLines");
  reporter.ratio("bigmono12.tlf -W, one line:", "BM_LargestFont");
  benchmark::Shutdown();
}
