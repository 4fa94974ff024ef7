// 100 banners saved with `bannerly -a FILE` from standard input, beside the
// same banners written with --cp437 to a file by redirection, in paired
// rounds; the saves start each round on a new file. With a second bannerly
// given, its saves are timed in the same rounds (before and after a change).
//   append_bench [ROUNDS] [OTHER_BANNERLY]
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launch.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kLines = 100;

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 30;
  const std::string other = argc > 2 ? argv[2] : "";
  // On the disk the build is on, where a sync has to reach the disk.
  std::string pattern = (fs::path(BANNERLY_BUILD_DIR) / "append-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path folder = pattern;
  const fs::path lines = folder / "lines.txt";
  {
    std::ofstream out(lines);
    for (int i = 1; i <= kLines; ++i) out << "Banner number " << i << "\n";
  }
  const std::string fonts = std::string(BANNERLY_SOURCE_DIR) + "/fonts";
  const auto launch = [&](std::string name, std::string program, std::vector<std::string> args) {
    bench::Launch l;
    l.name = std::move(name);
    l.argv = {std::move(program), "-d", fonts, "-f", "ST"};
    l.argv.insert(l.argv.end(), args.begin(), args.end());
    l.folder = folder;
    l.on_terminal = false;
    l.input = lines.string();
    return l;
  };
  const std::string ours = std::string(BANNERLY_BUILD_DIR) + "/bannerly";
  std::vector<bench::Launch> launches;
  launches.push_back(launch("--cp437 > file (the peer)", ours, {"--cp437"}));
  launches.back().output = (folder / "REDIRECTED.TXT").string();
  launches.push_back(launch("-a FILE", ours, {"-a", "BL.TXT"}));
  launches.back().before = [folder] { fs::remove(folder / "BL.TXT"); };
  if (!other.empty()) {
    launches.push_back(launch("-a FILE, " + other, other, {"-a", "OTHER.TXT"}));
    launches.back().before = [folder] { fs::remove(folder / "OTHER.TXT"); };
  }

  const auto seconds = bench::paired_rounds(launches, rounds);
  std::error_code ec;
  fs::remove_all(folder, ec);
  std::printf("%d paired rounds of %d lines; medians:\n", rounds, kLines);
  std::vector<double> ms;
  for (std::size_t i = 0; i < launches.size(); ++i) {
    ms.push_back(1000 * bench::median(seconds[i]));
    std::printf("  %-44s %8.3f ms  (%zu runs)\n", launches[i].name.c_str(), ms[i], seconds[i].size());
  }
  for (std::size_t i = 1; i < launches.size(); ++i)
    std::printf("%s against --cp437 > file: %.2fx\n", launches[i].name.c_str(), ms[i] / ms[0]);
  return 0;
}
