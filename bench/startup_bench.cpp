// From exec to the title screen on a pseudo-terminal, the real program beside
// the floor of a minimal ncurses program that draws one screen, in paired
// rounds. The harness's own cost (fork, exec of a static program that writes
// the mark, the terminal's way back) is measured too and taken off both.
// The companions that start-up runs are timed alone as well. With another
// build folder given, its bannerly (and its companions) runs in the same
// rounds, so that a change is measured before and after in one run.
//   startup_bench [ROUNDS] [OTHER_BUILD_DIR]
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "launch.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kBuild = BANNERLY_BUILD_DIR;
// The last text of the title's first frame, and of the floor's one screen.
constexpr const char* kTitleMark = "PLENDOUR MODE";
constexpr const char* kFloorMark = "SCREEN DRAWN";

// A working folder with the bundled fonts, as a user starts in.
fs::path font_folder() {
  std::string pattern = (fs::temp_directory_path() / "bannerly-startup-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::exit(1);
  for (const auto& entry : fs::directory_iterator(fs::path(BANNERLY_SOURCE_DIR) / "fonts"))
    if (entry.path().extension() == ".DAT") fs::copy_file(entry.path(), pattern / entry.path().filename());
  return pattern;
}

bench::Launch on_screen(std::string name, std::string program, std::string mark, const fs::path& folder) {
  bench::Launch l;
  l.name = std::move(name);
  l.argv = {kBuild + "/" + program};
  l.folder = folder;
  l.mark = std::move(mark);
  l.then_send = "x\r";  // the title's key that leaves; any key (or line) ends the others
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 40;
  const std::string other = argc > 2 ? argv[2] : "";
  const fs::path folder = font_folder();
  enum { harness, floor_static, floor_dynamic, program, roster, vidset, harness_off, other_program, count };
  std::vector<bench::Launch> launches(count);
  launches[harness] = on_screen("harness (static mark writer)", "bench_ready_mark", kFloorMark, folder);
  launches[floor_static] =
      on_screen("ncurses floor, linked as bannerly", "bench_ncurses_floor", kFloorMark, folder);
  launches[floor_dynamic] =
      on_screen("ncurses floor, dynamic", "bench_ncurses_floor_dynamic", kFloorMark, folder);
  launches[program] = on_screen("bannerly to the title", "bannerly", kTitleMark, folder);
  launches[vidset] = on_screen("vidset alone", "vidset", "", folder);
  launches[roster] = launches[harness_off] = on_screen("", "", "", folder);
  launches[roster].name = "roster alone";
  launches[roster].argv = {kBuild + "/roster", "FONT*.DAT", "FONTS.DIR"};
  launches[roster].on_terminal = false;
  launches[harness_off].name = "harness off the terminal";
  launches[harness_off].argv = {kBuild + "/bench_ready_mark"};
  launches[harness_off].on_terminal = false;
  launches[other_program] = on_screen("bannerly of " + other, "bannerly", kTitleMark, folder);
  launches[other_program].argv = {other + "/bannerly"};
  if (other.empty()) launches.pop_back();

  const auto seconds = bench::paired_rounds(launches, rounds);
  std::error_code ec;
  fs::remove_all(folder, ec);

  const int shown = static_cast<int>(launches.size());
  std::vector<double> ms(count);
  std::printf("%d paired rounds; medians (min-max):\n", rounds);
  for (int i = 0; i < shown; ++i) {
    ms[i] = 1000 * bench::median(seconds[i]);
    const auto [low, high] = std::minmax_element(seconds[i].begin(), seconds[i].end());
    std::printf("  %-36s %8.3f ms  (%.3f-%.3f, %zu runs)\n", launches[i].name.c_str(), ms[i],
                seconds[i].empty() ? 0.0 : 1000 * *low, seconds[i].empty() ? 0.0 : 1000 * *high,
                seconds[i].size());
  }
  // Per round as well, so that one slow moment weighs on one ratio only.
  const auto ratio_per_round = [&](int which, int floor) {
    std::vector<double> ratios;
    const std::size_t n = std::min({seconds[harness].size(), seconds[floor].size(), seconds[which].size()});
    for (std::size_t r = 0; r < n; ++r) {
      const double net_floor = seconds[floor][r] - seconds[harness][r];
      if (net_floor > 0) ratios.push_back((seconds[which][r] - seconds[harness][r]) / net_floor);
    }
    return bench::median(ratios);
  };
  for (const int which : {static_cast<int>(program), static_cast<int>(other_program)}) {
    if (which >= shown) continue;
    for (const int floor : {floor_static, floor_dynamic}) {
      const double net_program = ms[which] - ms[harness], net_floor = ms[floor] - ms[harness];
      std::printf("%s, harness taken off: %.3f ms against %.3f ms (%s): %.2fx (per round %.2fx)\n",
                  launches[which].name.c_str(), net_program, net_floor, launches[floor].name.c_str(),
                  net_program / net_floor, ratio_per_round(which, floor));
    }
  }
  std::printf("roster alone, harness taken off: %.3f ms; vidset alone: %.3f ms\n",
              ms[roster] - ms[harness_off], ms[vidset] - ms[harness_off]);
  return 0;
}
