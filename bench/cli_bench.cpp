// The command-line face as a user meets it, the whole process each time,
// beside figlet doing the same: one line given as an argument, and 10,000
// lines from standard input. Prints the per-line ratios against figlet.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kLines = 10000;
const std::string kBannerly = std::string(BANNERLY_BUILD_DIR) + "/bannerly";

// figlet from PATH, or "" when it is not installed.
std::string figlet_path() {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::string p = std::string(dir) + "/figlet";
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return "";
}

// 10,000 lines of the one-line case, in a file that is standard input for each run.
const std::string& lines_file() {
  static const std::string path = [] {
    const std::string p = "/tmp/bannerly-cli-bench-lines.txt";
    std::ofstream out(p);
    for (int i = 0; i < kLines; ++i) out << "HELLO WORLD\n";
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

std::vector<std::string> command(bool ours) {
  if (ours) return {kBannerly, "-f", "ST"};
  return {figlet_path()};
}

void BM_OneLine(benchmark::State& state) {
  const bool ours = state.range(0) == 1;
  if (!ours && figlet_path().empty()) return state.SkipWithError("figlet is not installed");
  std::vector<std::string> args = command(ours);
  args.push_back("HELLO WORLD");
  for (auto _ : state)
    if (!run(args, "")) return state.SkipWithError("the run failed");
  state.SetLabel(ours ? "bannerly -f ST 'HELLO WORLD'" : "figlet 'HELLO WORLD'");
}
BENCHMARK(BM_OneLine)->ArgName("bannerly")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TenThousandLines(benchmark::State& state) {
  const bool ours = state.range(0) == 1;
  if (!ours && figlet_path().empty()) return state.SkipWithError("figlet is not installed");
  const std::vector<std::string> args = command(ours);
  for (auto _ : state)
    if (!run(args, lines_file())) return state.SkipWithError("the run failed");
  state.counters["per_line"] =
      benchmark::Counter(static_cast<double>(kLines),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(ours ? "bannerly -f ST < 10,000 lines" : "figlet < 10,000 lines");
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
  void ratio(const char* what, const std::string& ours, const std::string& theirs, double per) const {
    const auto a = times_.find(ours), b = times_.find(theirs);
    if (a == times_.end() || b == times_.end()) return;
    std::printf("%-44s bannerly/figlet = %.3f (%.2f us vs %.2f us)\n", what, a->second / b->second,
                a->second * per, b->second * per);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Times are in each benchmark's unit: microseconds, and milliseconds for 10,000 lines.
  reporter.ratio("one line, whole process:", "BM_OneLine/bannerly:1/real_time",
                 "BM_OneLine/bannerly:0/real_time", 1.0);
  reporter.ratio("10,000 lines, per line (whole process):", "BM_TenThousandLines/bannerly:1/real_time",
                 "BM_TenThousandLines/bannerly:0/real_time", 1000.0 / kLines);
  benchmark::Shutdown();
}
