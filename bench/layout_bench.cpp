// Letters fitted on standard output, the whole process each time, beside
// figlet doing the same with the same font at its default layout (smushing
// by standard.flf's rules): one line given as an argument, and 10,000 lines
// from standard input. Prints the ratios against figlet.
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

// Times two programs by spawning each as a child process and waiting for it to exit, so process
// start is part of every figure. Each benchmark is registered twice, with argument 1 for bannerly
// and 0 for figlet, and both sides go through the same command builder and spawn helper. The
// custom reporter collects times by benchmark name while the runs go on, and main looks those
// names up afterwards to print the ratios.
extern char** environ;

namespace {

constexpr int kLines = 10000;
constexpr const char* kText = "Hello World";
constexpr const char* kFont = "/usr/share/figlet/standard.flf";
const std::string kBannerly = std::string(BANNERLY_BUILD_DIR) + "/bannerly";

// Tries three fixed folders in order and ignores PATH. An empty result means none was found; the
// benchmarks test for it before they build a figlet command.
std::string figlet_path() {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::string p = std::string(dir) + "/figlet";
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return "";
}

// The static is set on the first call only, so later calls just return the path. The stream closes
// as the lambda returns, so all 120,000 bytes (10,000 times 12) are handed over before a child
// opens the file.
const std::string& lines_file() {
  static const std::string path = [] {
    const std::string p = "/tmp/bannerly-layout-bench-lines.txt";
    std::ofstream out(p);
    for (int i = 0; i < kLines; ++i) out << kText << '\n';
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
  // The pointers borrow from args, which outlives the spawn; the list must end in a null pointer.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // No PATH search is done, so argv[0] must be a path. The result is an error number, zero on
  // success.
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return false;
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal counts as failed too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> command(bool ours) {
  if (ours) return {kBannerly, "-w", "80", "-f", kFont};
  return {figlet_path(), "-w", "80", "-f", kFont};
}

void BM_OneLine(benchmark::State& state) {
  const bool ours = state.range(0) == 1;
  if (!ours && figlet_path().empty()) return state.SkipWithError("figlet is not installed");
  std::vector<std::string> args = command(ours);
  args.emplace_back(kText);
  for (auto _ : state)
    if (!run(args, "")) return state.SkipWithError("the run failed");
  state.SetLabel(ours ? "bannerly -f standard.flf 'Hello World'" : "figlet -f standard.flf 'Hello World'");
}
// The work happens in the child, so wall time is what counts. ArgName and UseRealTime also shape
// the reported name, BM_OneLine/bannerly:1/real_time, which main looks up.
BENCHMARK(BM_OneLine)->ArgName("bannerly")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TenThousandLines(benchmark::State& state) {
  const bool ours = state.range(0) == 1;
  if (!ours && figlet_path().empty()) return state.SkipWithError("figlet is not installed");
  const std::vector<std::string> args = command(ours);
  for (auto _ : state)
    if (!run(args, lines_file())) return state.SkipWithError("the run failed");
  state.SetLabel(ours ? "bannerly -f standard.flf < 10,000 lines" : "figlet -f standard.flf < 10,000 lines");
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
    // Aggregates and failed runs are left out; a repeated name keeps its last time.
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void ratio(const char* what, const std::string& ours, const std::string& theirs) const {
    const auto a = times_.find(ours), b = times_.find(theirs);
    // A side that was skipped or filtered out has no entry, so no ratio is printed. Otherwise 2 ms
    // against 4 ms gives 0.500: below 1, bannerly is faster.
    if (a == times_.end() || b == times_.end()) return;
    std::printf("%-36s bannerly/figlet = %.3f\n", what, a->second / b->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.ratio("one line, whole process:", "BM_OneLine/bannerly:1/real_time",
                 "BM_OneLine/bannerly:0/real_time");
  reporter.ratio("10,000 lines, whole process:", "BM_TenThousandLines/bannerly:1/real_time",
                 "BM_TenThousandLines/bannerly:0/real_time");
  benchmark::Shutdown();
}
