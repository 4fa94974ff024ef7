// Standard output beside figlet, whole processes in paired rounds: one line
// as an argument and 10,000 lines from standard input, set in our Standard at
// its own layout and, where bannerly sets FIGlet fonts as figlet does, in
// figlet's standard.flf; with the ratios against figlet doing the same.
//   figlet_bench [ROUNDS]   (ROUNDS of one line, a tenth as many of 10,000)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "launch.hpp"

namespace {

constexpr int kLines = 10000;
constexpr const char* kFiglet = "/usr/bin/figlet";
constexpr const char* kStandard = "/usr/share/figlet/standard.flf";
const std::string kBannerly = std::string(BANNERLY_BUILD_DIR) + "/bannerly";

std::string lines_file() {
  const std::string path = "/tmp/bannerly-figlet-bench-lines.txt";
  std::ofstream out(path);
  for (int i = 0; i < kLines; ++i) out << "Hello World\n";
  return path;
}

// What a command prints, each line without its trailing blanks.
std::string printed(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    out.append(buffer.data(), n);
  ::pclose(pipe);
  std::string trimmed;
  for (std::size_t from = 0; from < out.size();) {
    std::size_t end = out.find('\n', from);
    if (end == std::string::npos) end = out.size();
    std::string line = out.substr(from, end - from);
    line.erase(line.find_last_not_of(' ') + 1);
    trimmed += line + "\n";
    from = end + 1;
  }
  return trimmed;
}

bench::Launch launch(std::string name, std::vector<std::string> argv, std::string input = "/dev/null") {
  bench::Launch l;
  l.name = std::move(name);
  l.argv = std::move(argv);
  l.on_terminal = false;
  l.input = std::move(input);
  return l;
}

struct Pair {
  const char* what;
  std::size_t ours, figlet;  // indices in the group's launches
  double target;             // the most bannerly/figlet may be
};

void report(const char* heading, const std::vector<bench::Launch>& launches, const std::vector<Pair>& pairs,
            int rounds, double per) {
  const auto seconds = bench::paired_rounds(launches, rounds);
  std::printf("%s: %d paired rounds, medians\n", heading, rounds);
  std::vector<double> us;
  for (std::size_t i = 0; i < launches.size(); ++i) {
    us.push_back(1e6 * bench::median(seconds[i]) * per);
    std::printf("  %-52s %10.2f us  (%zu runs)\n", launches[i].name.c_str(), us[i], seconds[i].size());
  }
  for (const Pair& p : pairs)
    std::printf("  %-52s bannerly/figlet = %.3f (at most %.2f)\n", p.what, us[p.ours] / us[p.figlet],
                p.target);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(std::atoi(argv[1]), 10) : 200;
  if (::access(kFiglet, X_OK) != 0) {
    std::fprintf(stderr, "figlet is not installed\n");
    return 1;
  }
  // The FIGlet font goes in only where bannerly prints what figlet prints with it.
  const bool reads_figlet_fonts = printed(kBannerly + " -w 80 -f " + kStandard + " 'Hello World'") ==
                                  printed(std::string(kFiglet) + " 'Hello World'");
  if (!reads_figlet_fonts)
    std::printf("bannerly does not set %s as figlet does: our Standard only\n\n", kStandard);

  std::vector<bench::Launch> one = {
      launch("figlet 'Hello World'", {kFiglet, "Hello World"}),
      launch("bannerly -f ST 'Hello World'", {kBannerly, "-f", "ST", "Hello World"}),
  };
  std::vector<Pair> one_pairs = {{"one line, our Standard:", 1, 0, 1.0}};
  if (reads_figlet_fonts) {
    one.push_back(
        launch("bannerly -f standard.flf 'Hello World'", {kBannerly, "-f", kStandard, "Hello World"}));
    one_pairs.push_back({"one line, standard.flf:", 2, 0, 1.0});
  }
  report("One line, whole process", one, one_pairs, rounds, 1.0);

  const std::string lines = lines_file();
  std::vector<bench::Launch> many = {
      launch("figlet < 10,000 lines", {kFiglet, "-w", "80"}, lines),
      launch("bannerly -f ST < 10,000 lines", {kBannerly, "-w", "80", "-f", "ST"}, lines),
  };
  std::vector<Pair> many_pairs = {{"10,000 lines, our Standard:", 1, 0, 0.1}};
  if (reads_figlet_fonts) {
    many.push_back(
        launch("bannerly -f standard.flf < 10,000 lines", {kBannerly, "-w", "80", "-f", kStandard}, lines));
    many_pairs.push_back({"10,000 lines, standard.flf:", 2, 0, 0.1});
  }
  std::printf("\n");
  report("10,000 lines, whole process, per line", many, many_pairs, rounds / 10, 1.0 / kLines);
  return 0;
}
