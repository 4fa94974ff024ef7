// The one-line road, `bannerly -f ST 'Hello World' > /dev/null`, beside
// /bin/true and a static empty program (the floors of a process start), and
// `bannerly --version` and figlet, in paired rounds; with a second bannerly
// given, its one-line road too (before and after a change).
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
  if (::access("/usr/bin/figlet", X_OK) == 0)
    launches.push_back(off_terminal("figlet 'Hello World'", {"/usr/bin/figlet", "Hello World"}));
  const auto seconds = bench::paired_rounds(launches, rounds);
  std::error_code ec;
  fs::remove_all(folder, ec);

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
