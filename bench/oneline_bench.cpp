// The one-line road, `bannerly -f ST 'Hello World' > /dev/null`, beside
// /bin/true and a static empty program (the floors of a process start), and
// `bannerly --version` and figlet, in paired rounds; with a second bannerly
// given, its one-line road too (before and after a change); and figlet's
// standard.flf set by bannerly beside figlet.
//   oneline_bench [ROUNDS] [OTHER_BANNERLY]
// Our programs are timed as an install leaves them: each is written whole
// into a folder of its own, beside a link to the fonts it came with. The file
// the linker wrote starts measurably slower (its page cache was filled piece
// by piece), which would weigh on one side of a comparison only. Every run
// starts in an empty folder.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "launch.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFiglet = "/usr/bin/figlet";
constexpr const char* kFigletStandard = "/usr/share/figlet/standard.flf";

// `program` written into `folder`/NAME in large writes, as an installer
// writes it, with `folder`/fonts leading to the fonts beside it (or to
// `fonts` when it has none); the copy's path.
std::string installed_copy(const fs::path& program, const fs::path& folder, const fs::path& fonts) {
  fs::create_directories(folder);
  const fs::path copy = folder / program.filename();
  const int in = ::open(program.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
  if (in < 0 || out < 0) std::exit(1);
  std::vector<char> block(std::size_t{1} << 20);
  for (ssize_t got; (got = ::read(in, block.data(), block.size())) > 0;)
    if (::write(out, block.data(), static_cast<std::size_t>(got)) != got) std::exit(1);
  ::close(in);
  ::close(out);
  std::error_code ec;
  const fs::path own = fs::canonical(program.parent_path() / "fonts", ec);
  fs::create_directory_symlink(ec ? fonts : own, folder / "fonts");
  return copy.string();
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  const fs::path build = BANNERLY_BUILD_DIR;
  std::string pattern = (fs::temp_directory_path() / "oneline-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path folder = pattern;
  const fs::path fonts = fs::canonical(build / "fonts");
  const std::string ours = installed_copy(build / "bannerly", folder / "ours", fonts);
  const std::string empty = installed_copy(build / "bench_empty", folder / "empty", fonts);
  const fs::path start_in = folder / "start-in";
  fs::create_directory(start_in);

  const auto off_terminal = [&](std::string name, std::vector<std::string> args) {
    bench::Launch l;
    l.name = std::move(name);
    l.argv = std::move(args);
    l.folder = start_in;
    l.on_terminal = false;
    return l;
  };
  std::vector<bench::Launch> launches = {
      off_terminal("/bin/true", {"/bin/true"}),
      off_terminal("static empty program", {empty}),
      off_terminal("bannerly --version", {ours, "--version"}),
      off_terminal("bannerly -f ST 'Hello World'", {ours, "-f", "ST", "Hello World"}),
  };
  if (argc > 2) {
    const std::string other = installed_copy(fs::absolute(argv[2]), folder / "other", fonts);
    launches.push_back(
        off_terminal(std::string(argv[2]) + " -f ST 'Hello World'", {other, "-f", "ST", "Hello World"}));
  }
  // figlet's own font set by us beside figlet setting it.
  std::size_t figlet = launches.size();
  if (::access(kFiglet, X_OK) == 0) {
    launches.push_back(off_terminal("figlet 'Hello World'", {kFiglet, "Hello World"}));
    if (::access(kFigletStandard, R_OK) == 0)
      launches.push_back(off_terminal("bannerly -f standard.flf 'Hello World'",
                                      {ours, "-f", kFigletStandard, "Hello World"}));
  }
  const auto took = bench::paired_measures(launches, rounds);
  std::error_code ec;
  fs::remove_all(folder, ec);

  // Medians of the time from the fork to the end, and of the processor time
  // the process used.
  std::printf("%d paired rounds; medians of wall and processor time:\n", rounds);
  std::vector<double> wall, cpu;
  for (std::size_t i = 0; i < launches.size(); ++i) {
    std::vector<double> w, c;
    for (const bench::Took& t : took[i]) {
      w.push_back(t.wall);
      c.push_back(t.cpu);
    }
    wall.push_back(1e6 * bench::median(w));
    cpu.push_back(1e6 * bench::median(c));
    std::printf("  %-40s %9.1f us wall %9.1f us cpu  (%zu runs)\n", launches[i].name.c_str(), wall[i], cpu[i],
                took[i].size());
  }
  std::printf("ratios, wall (cpu):\n");
  for (std::size_t i = 2; i < launches.size(); ++i) {
    std::printf("  %-40s %.2fx (%.2fx) /bin/true, %.2fx (%.2fx) the static empty program",
                launches[i].name.c_str(), wall[i] / wall[0], cpu[i] / cpu[0], wall[i] / wall[1],
                cpu[i] / cpu[1]);
    if (i == figlet + 1) std::printf(", %.2fx (%.2fx) figlet", wall[i] / wall[figlet], cpu[i] / cpu[figlet]);
    std::printf("\n");
  }
  return 0;
}
