// A FIGlet font on the command line beside figlet doing the same, the whole
// process each time, in paired rounds: standard.flf at full width for one
// line given as an argument and for 10,000 lines from standard input, the
// same in the font's own layout, and the largest font Debian ships
// (bigmono12.tlf, zipped, thousands of characters) for one line. Prints the
// medians and the ratios against figlet.
//   figfont_bench [ROUNDS]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "launch.hpp"

namespace {

constexpr int kLines = 10000;
const std::string kFiglet = "/usr/bin/figlet";
const std::string kFonts = "/usr/share/figlet/";

std::string lines_file() {
  const std::string path = "/tmp/bannerly-figfont-bench-lines.txt";
  std::ofstream out(path);
  for (int i = 0; i < kLines; ++i) out << "Hello World\n";
  return path;
}

// One case: bannerly given the font's path, figlet its name in its own folder.
struct Case {
  std::string what;
  std::string font;  // file name in /usr/share/figlet
  std::vector<std::string> options;
  bool many_lines = false;
};

bench::Launch launch(const Case& c, bool ours, const std::string& lines) {
  bench::Launch l;
  const std::string font = ours ? kFonts + c.font : c.font.substr(0, c.font.find('.'));
  l.argv = {ours ? std::string(BANNERLY_BUILD_DIR) + "/bannerly" : kFiglet, "-f", font};
  l.argv.insert(l.argv.end(), c.options.begin(), c.options.end());
  if (!c.many_lines) l.argv.push_back("Hello World");
  for (const std::string& a : l.argv) l.name += (l.name.empty() ? "" : " ") + a;
  if (c.many_lines) {
    l.input = lines;
    l.name += " < 10,000 lines";
  }
  l.on_terminal = false;
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
  if (::access(kFiglet.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "figlet is not installed\n");
    return 1;
  }
  const std::string lines = lines_file();
  const std::vector<Case> cases = {
      {"standard.flf -W, one line", "standard.flf", {"-W"}},
      {"standard.flf -W, 10,000 lines", "standard.flf", {"-W"}, true},
      {"standard.flf, own layout, one line", "standard.flf", {}},
      {"standard.flf, own layout, 10,000 lines", "standard.flf", {}, true},
      {"bigmono12.tlf -W, one line", "bigmono12.tlf", {"-W"}},
  };
  std::vector<bench::Launch> launches;
  for (const Case& c : cases) {
    launches.push_back(launch(c, true, lines));
    launches.push_back(launch(c, false, lines));
  }
  const auto seconds = bench::paired_rounds(launches, rounds);
  std::printf("%d paired rounds; medians:\n", rounds);
  std::vector<double> ms;
  for (std::size_t i = 0; i < launches.size(); ++i) {
    ms.push_back(1e3 * bench::median(seconds[i]));
    std::printf("  %-72s %9.3f ms  (%zu runs)\n", launches[i].name.c_str(), ms[i], seconds[i].size());
  }
  for (std::size_t i = 0; i < cases.size(); ++i)
    std::printf("%-40s bannerly/figlet = %.3f\n", cases[i].what.c_str(), ms[2 * i] / ms[2 * i + 1]);
  return 0;
}
