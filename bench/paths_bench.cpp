// The command-line face's weak paths, each beside its peer in paired rounds
// in this one program: the gallery beside showfigfonts, one line in a folder
// of 20,000 files beside figlet there, a zipped font beside ours, 10,000
// lines in standard.flf beside figlet, colour beside plain, --fit beside one
// line, a 100,000-character line beside figlet, and exec to the title on a
// pty beside a minimal ncurses program (its own harness: forkpty, exec, wait
// for the title's text). Each row prints its medians, min-max, the ratio and
// the target; the load is printed before and after. Built in a tree of
// BANNERLY_STATIC=ON, it measures bannerly as make run builds it; with another
// build folder given (the package's shared build), that one's bannerly runs
// the one-line row too.
//   paths_bench [ROUNDS] [LONG_ROUNDS] [OTHER_BUILD_DIR]
#include <pty.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "launch.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kBuild = BANNERLY_BUILD_DIR;
const std::string kBannerly = kBuild + "/bannerly";
const std::string kFiglet = "/usr/bin/figlet";
const std::string kFigletFonts = "/usr/share/figlet/";

std::string load() {
  std::ifstream in("/proc/loadavg");
  std::string a, b, c;
  in >> a >> b >> c;
  return a + " " + b + " " + c;
}

fs::path temp_folder(const char* what) {
  std::string pattern =
      (fs::temp_directory_path() / (std::string("bannerly-paths-") + what + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) std::exit(1);
  return pattern;
}

bench::Launch off_terminal(std::string name, std::vector<std::string> argv, std::string input = "/dev/null",
                           fs::path folder = ".") {
  bench::Launch l;
  l.name = std::move(name);
  l.argv = std::move(argv);
  l.on_terminal = false;
  l.input = std::move(input);
  l.folder = std::move(folder);
  return l;
}

struct Spread {
  double median = 0, low = 0, high = 0;
};

Spread spread(const std::vector<double>& values) {
  if (values.empty()) return {};
  return {bench::median(values), *std::min_element(values.begin(), values.end()),
          *std::max_element(values.begin(), values.end())};
}

void show(const char* label, const Spread& s, const char* unit, double scale) {
  std::printf("    %-40s %9.3f %s  (%.3f-%.3f)\n", label, s.median * scale, unit, s.low * scale,
              s.high * scale);
}

// A row: `ours` beside `peer` in paired rounds, by wall time (and processor
// time beside it); the ratio of the medians and the median of the per-round
// ratios, against the target.
void row(const char* title, const bench::Launch& ours, const bench::Launch& peer, int rounds, double target,
         double per = 0) {
  const auto took = bench::paired_measures({ours, peer}, rounds);
  std::vector<double> wall[2], cpu[2], ratios;
  for (int i = 0; i < 2; ++i)
    for (const bench::Took& t : took[static_cast<std::size_t>(i)]) {
      wall[i].push_back(t.wall);
      cpu[i].push_back(t.cpu);
    }
  for (std::size_t r = 0; r < std::min(wall[0].size(), wall[1].size()); ++r)
    ratios.push_back(wall[0][r] / wall[1][r]);
  std::printf("%s\n", title);
  if (wall[0].empty() || wall[1].empty()) {
    std::printf("    no runs to compare: a side failed every round\n");
    return;
  }
  const double ratio = bench::median(wall[0]) / bench::median(wall[1]);
  show(ours.name.c_str(), spread(wall[0]), "ms", 1000);
  show(peer.name.c_str(), spread(wall[1]), "ms", 1000);
  std::printf("    ratio %.3f (per round %.3f, processor time %.3f), target <= %.2f: %s\n", ratio,
              bench::median(ratios), bench::median(cpu[0]) / bench::median(cpu[1]), target,
              ratio <= target ? "met" : "NOT met");
  if (per > 0) std::printf("    per font: %.3f ms\n", 1000 * bench::median(wall[0]) / per);
}

// The second start-up harness: forkpty, exec, read until the text shows;
// seconds from the fork, or nothing after 10 s or a failed start.
std::optional<double> to_text(const std::string& program, const std::string& text, const fs::path& folder) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const double start = bench::detail::now();
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LANG", "C.UTF-8", 1);
    if (::chdir(folder.c_str()) == 0) ::execl(program.c_str(), program.c_str(), nullptr);
    ::_exit(127);
  }
  std::string seen;
  std::optional<double> took;
  char buffer[16384];
  while (!took && bench::detail::now() < start + 10) {
    const ssize_t n = ::read(master, buffer, sizeof buffer);  // blocking: the harness adds no polling
    if (n <= 0) break;
    const std::size_t from = seen.size() > text.size() ? seen.size() - text.size() : 0;
    seen.append(buffer, static_cast<std::size_t>(n));
    if (seen.find(text, from) != std::string::npos) took = bench::detail::now() - start;
  }
  [[maybe_unused]] const ssize_t sent = ::write(master, "x\r", 2);
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(master);
  return took;
}

void title_row(int rounds, const fs::path& folder) {
  struct Side {
    const char* name;
    std::string program, text;
    std::vector<double> seconds;
  };
  Side sides[] = {{"harness (static mark writer)", kBuild + "/bench_ready_mark", "SCREEN DRAWN", {}},
                  {"ncurses floor, linked as bannerly", kBuild + "/bench_ncurses_floor", "SCREEN DRAWN", {}},
                  {"bannerly to the title", kBannerly, "PLENDOUR MODE", {}}};
  for (int r = 0; r < rounds; ++r)
    for (int i = 0; i < 3; ++i) {
      Side& side = sides[(i + r) % 3];
      if (const auto s = to_text(side.program, side.text, folder)) side.seconds.push_back(*s);
    }
  std::vector<double> ratios;
  const std::size_t n = std::min({sides[0].seconds.size(), sides[1].seconds.size(), sides[2].seconds.size()});
  for (std::size_t r = 0; r < n; ++r) {
    const double floor = sides[1].seconds[r] - sides[0].seconds[r];
    if (floor > 0) ratios.push_back((sides[2].seconds[r] - sides[0].seconds[r]) / floor);
  }
  std::printf(
      "exec -> title on a pty (forkpty, blocking reads), net of the harness, vs a minimal static ncurses "
      "program\n");
  for (const Side& s : sides) show(s.name, spread(s.seconds), "ms", 1000);
  const double net = bench::median(sides[2].seconds) - bench::median(sides[0].seconds);
  const double floor = bench::median(sides[1].seconds) - bench::median(sides[0].seconds);
  const double ratio = net / floor;
  std::printf("    ratio %.3f (per round %.3f), target <= 3.00: %s\n", ratio, bench::median(ratios),
              ratio <= 3 ? "met" : "NOT met");
}

// Text files for standard input, made once.
std::string lines_file(const fs::path& folder, const char* name, long lines, const std::string& line) {
  const fs::path p = folder / name;
  std::ofstream out(p);
  for (long i = 0; i < lines; ++i) out << line << '\n';
  return p.string();
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(std::atoi(argv[1]), 3) : 40;
  const int long_rounds = argc > 2 ? std::max(std::atoi(argv[2]), 3) : 10;
  const std::string other = argc > 3 ? argv[3] : "";
  std::printf("load before: %s; %d rounds (%d for the long rows); bannerly of %s\n", load().c_str(), rounds,
              long_rounds, kBuild.c_str());
  const fs::path files = temp_folder("files");
  const std::string ten_thousand = lines_file(files, "lines.txt", 10000, "Hello World");
  const std::string long_line = lines_file(files, "long.txt", 1, std::string(100000, 'x'));

  // The gallery, and the count of fonts it lists.
  {
    const fs::path out = files / "gallery.txt";
    std::system((kBannerly + " -L > " + out.string()).c_str());
    std::ifstream in(out);
    int fonts = 0;
    for (std::string line; std::getline(in, line);)
      if (line.find(" rows") != std::string::npos || line.find(": cannot be read (") != std::string::npos)
        ++fonts;
    std::printf("gallery: %d fonts listed\n", fonts);
    row("bannerly -L vs showfigfonts", off_terminal("bannerly -L", {kBannerly, "-L"}),
        off_terminal("showfigfonts", {"/usr/bin/showfigfonts"}), rounds, 0.5, fonts);
  }
  // One line in a folder of 20,000 files.
  {
    const fs::path big = temp_folder("big");
    for (int i = 0; i < 20000; ++i) std::ofstream(big / ("file" + std::to_string(i)));
    row("one line in a folder of 20,000 files vs figlet there",
        off_terminal("bannerly Hello", {kBannerly, "Hello"}, "/dev/null", big),
        off_terminal("figlet Hello", {kFiglet, "Hello"}, "/dev/null", big), rounds, 1.0);
    if (!other.empty())
      row(("the same, the bannerly of " + other).c_str(),
          off_terminal("bannerly Hello (other build)", {other + "/bannerly", "Hello"}, "/dev/null", big),
          off_terminal("figlet Hello", {kFiglet, "Hello"}, "/dev/null", big), rounds, 1.0);
    std::error_code ec;
    fs::remove_all(big, ec);
  }
  row("-f bigmono12.tlf Hello (zipped) vs -f ST Hello",
      off_terminal("bannerly -f bigmono12.tlf Hello", {kBannerly, "-f", "bigmono12.tlf", "Hello"}),
      off_terminal("bannerly -f ST Hello", {kBannerly, "-f", "ST", "Hello"}), rounds, 2.0);
  row("10,000 lines, -f standard.flf at its own layout, vs figlet",
      off_terminal("bannerly -f standard.flf", {kBannerly, "-f", kFigletFonts + "standard.flf"},
                   ten_thousand),
      off_terminal("figlet", {kFiglet}, ten_thousand), long_rounds, 0.07);
  row("10,000 lines, our Standard vs figlet",
      off_terminal("bannerly -f ST", {kBannerly, "-f", "ST"}, ten_thousand),
      off_terminal("figlet", {kFiglet}, ten_thousand), long_rounds, 0.07);
  const std::vector<std::string> plain{kBannerly, "-f", "ST"};
  std::vector<std::string> gradient = plain, rainbow = plain;
  gradient.insert(gradient.end(),
                  {"--gradient", "light-blue,light-magenta", "--colour", "--colour-depth", "24"});
  rainbow.insert(rainbow.end(), {"--rainbow", "--colour", "--colour-depth", "24"});
  row("10,000 lines, 24-bit gradient vs plain",
      off_terminal("bannerly --gradient (24-bit)", gradient, ten_thousand),
      off_terminal("bannerly plain", plain, ten_thousand), long_rounds, 1.25);
  row("10,000 lines, rainbow vs plain", off_terminal("bannerly --rainbow (24-bit)", rainbow, ten_thousand),
      off_terminal("bannerly plain", plain, ten_thousand), long_rounds, 1.25);
  row("--fit 'Hello World' vs one plain line",
      off_terminal("bannerly --fit 'Hello World'", {kBannerly, "--fit", "Hello World"}),
      off_terminal("bannerly 'Hello World'", {kBannerly, "Hello World"}), rounds, 1.5);
  row("a 100,000-character line at -w 80 vs figlet",
      off_terminal("bannerly -w 80", {kBannerly, "-w", "80"}, long_line),
      off_terminal("figlet -w 80", {kFiglet, "-w", "80"}, long_line), long_rounds, 0.5);

  // Start-up: the program's catalog is made in a folder of the bundled fonts.
  const fs::path work = temp_folder("work");
  for (const auto& entry : fs::directory_iterator(fs::path(BANNERLY_SOURCE_DIR) / "fonts"))
    if (entry.path().extension() == ".DAT") fs::copy_file(entry.path(), work / entry.path().filename());
  title_row(rounds, work);

  std::error_code ec;
  fs::remove_all(work, ec);
  fs::remove_all(files, ec);
  std::printf("load after: %s\n", load().c_str());
  return 0;
}
