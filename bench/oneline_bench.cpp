// The one-line road, `bannerly -f ST 'Hello World' > /dev/null`, beside
// /bin/true and a static empty program (the floors of a process start), and
// `bannerly --version` and figlet, in paired rounds; with a second bannerly
// given, its one-line road too (before and after a change).
//   oneline_bench [ROUNDS] [OTHER_BANNERLY]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "launch.hpp"

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  const std::string build = BANNERLY_BUILD_DIR;
  const auto off_terminal = [](std::string name, std::vector<std::string> args) {
    bench::Launch l;
    l.name = std::move(name);
    l.argv = std::move(args);
    l.on_terminal = false;
    return l;
  };
  std::vector<bench::Launch> launches = {
      off_terminal("/bin/true", {"/bin/true"}),
      off_terminal("static empty program", {build + "/bench_empty"}),
      off_terminal("bannerly --version", {build + "/bannerly", "--version"}),
      off_terminal("bannerly -f ST 'Hello World'", {build + "/bannerly", "-f", "ST", "Hello World"}),
  };
  if (argc > 2)
    launches.push_back(
        off_terminal(std::string(argv[2]) + " -f ST 'Hello World'", {argv[2], "-f", "ST", "Hello World"}));
  if (::access("/usr/bin/figlet", X_OK) == 0)
    launches.push_back(off_terminal("figlet 'Hello World'", {"/usr/bin/figlet", "Hello World"}));
  const auto seconds = bench::paired_rounds(launches, rounds);
  std::printf("%d paired rounds; medians:\n", rounds);
  std::vector<double> us;
  for (std::size_t i = 0; i < launches.size(); ++i) {
    us.push_back(1e6 * bench::median(seconds[i]));
    std::printf("  %-32s %9.1f us  (%zu runs)\n", launches[i].name.c_str(), us[i], seconds[i].size());
  }
  for (std::size_t i = 2; i < launches.size(); ++i)
    std::printf("%-32s %.2fx /bin/true, %.2fx the static empty program\n", launches[i].name.c_str(),
                us[i] / us[0], us[i] / us[1]);
  return 0;
}
