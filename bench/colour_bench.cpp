// What colour costs on the one-line road, whole processes in paired rounds:
// `bannerly -f ST 'Hello World'` plain and with a gradient at each depth;
// and 10,000 lines from standard input with a gradient beside figlet's
// 10,000 plain lines (and ours). Prints the ratios.
//   colour_bench [ROUNDS] [ROUNDS_OF_10000_LINES]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "launch.hpp"

namespace {

constexpr int kLines = 10000;
const std::string kBannerly = std::string(BANNERLY_BUILD_DIR) + "/bannerly";
const std::vector<std::string> kGradient = {"--gradient", "light-blue,light-magenta", "--colour"};

// Off the terminal, a launch is timed from the fork until the process ends, and its output stays
// at the default /dev/null. The env list replaces the struct's default one; inherited variables it
// doesn't name still reach the child.
bench::Launch launch(std::string name, std::vector<std::string> argv, std::string input = "/dev/null") {
  bench::Launch l;
  l.name = std::move(name);
  l.argv = std::move(argv);
  l.on_terminal = false;
  l.input = std::move(input);
  // The depth comes from the options alone.
  l.env = {{"TERM", "xterm"}, {"COLORTERM", ""}, {"LANG", "C.UTF-8"}};
  return l;
}

// The text must come after the options as the last argument. Without it the command reads its
// lines from standard input, so the caller has to pass an input file.
std::vector<std::string> bannerly(std::vector<std::string> options, bool one_line) {
  std::vector<std::string> argv = {kBannerly, "-f", "ST"};
  argv.insert(argv.end(), options.begin(), options.end());
  if (one_line) argv.emplace_back("Hello World");
  return argv;
}

// Works on a copy, so kGradient stays the same for the next depth.
std::vector<std::string> gradient_at(const char* depth) {
  std::vector<std::string> options = kGradient;
  options.insert(options.end(), {"--colour-depth", depth});
  return options;
}

// The result keeps the order of launches, which the callers rely on when they divide by entry 0.
// Runs that failed are left out of the median, so the printed run count can be below rounds.
std::vector<double> medians_us(const std::vector<bench::Launch>& launches, int rounds) {
  const auto seconds = bench::paired_rounds(launches, rounds);
  std::vector<double> us;
  std::printf("%d paired rounds; medians:\n", rounds);
  for (std::size_t i = 0; i < launches.size(); ++i) {
    // Seconds to microseconds: a median of 0.0015 s becomes 1500.0.
    us.push_back(1e6 * bench::median(seconds[i]));
    std::printf("  %-48s %10.1f us  (%zu runs)\n", launches[i].name.c_str(), us[i], seconds[i].size());
  }
  return us;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  const int long_rounds = argc > 2 ? std::atoi(argv[2]) : 20;
  const std::vector<const char*> depths = {"16", "256", "24"};

  // The plain run has to stay first, as its median is the divisor below: 1500 us against a plain
  // 1200 us prints 1.250x.
  std::vector<bench::Launch> one_line = {launch("plain 'Hello World'", bannerly({}, true))};
  for (const char* d : depths)
    one_line.push_back(launch(std::string("gradient, depth ") + d, bannerly(gradient_at(d), true)));
  const std::vector<double> short_us = medians_us(one_line, rounds);
  for (std::size_t i = 1; i < one_line.size(); ++i)
    std::printf("%-48s %.3fx the plain one-line run\n", one_line[i].name.c_str(), short_us[i] / short_us[0]);

  const std::string lines = "/tmp/bannerly-colour-bench-lines.txt";
  {
    // The inner scope closes the stream, so all lines are flushed before a child opens the file.
    std::ofstream out(lines);
    for (int i = 0; i < kLines; ++i) out << "Hello World\n";
  }
  const bool have_figlet = ::access("/usr/bin/figlet", X_OK) == 0;
  std::vector<bench::Launch> many;
  // When present, figlet must be entry 0, the divisor of the ratios; otherwise our plain run takes
  // that place and no ratio is printed.
  if (have_figlet) many.push_back(launch("figlet, 10,000 plain lines", {"/usr/bin/figlet"}, lines));
  many.push_back(launch("bannerly, 10,000 plain lines", bannerly({}, false), lines));
  for (const char* d : depths)
    many.push_back(launch(std::string("bannerly, 10,000 lines, gradient, depth ") + d,
                          bannerly(gradient_at(d), false), lines));
  const std::vector<double> long_us = medians_us(many, long_rounds);
  if (have_figlet)
    for (std::size_t i = 1; i < many.size(); ++i)
      std::printf("%-48s %.3fx figlet's 10,000 plain lines\n", many[i].name.c_str(), long_us[i] / long_us[0]);
  else
    std::printf("figlet is not installed: no ratio to it\n");
  // Only now, since every launch opens the file again by its path.
  std::remove(lines.c_str());
  return 0;
}
