// Standard output beside figlet doing the same, whole processes in paired
// rounds: one line as an argument and 10,000 lines from standard input, in
// our Standard at its own layout, in figlet's standard.flf at its own layout
// and at full width, and in the largest font Debian ships (bigmono12.tlf,
// zipped, thousands of characters) at full width; with the ratios against
// figlet and whether bannerly printed what figlet printed with the same font.
//   figlet_bench [ROUNDS]   (ROUNDS of one line, a tenth as many, at least 5, of 10,000)
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launch.hpp"

namespace {

constexpr int kLines = 10000;
const std::string kFiglet = "/usr/bin/figlet";
const std::string kFonts = "/usr/share/figlet/";
const std::string kBannerly = std::string(BANNERLY_BUILD_DIR) + "/bannerly";
const std::string kText = "Hello World";

// The 10,000 lines, in a folder of the run's own under the temporary folder
// ($TMPDIR), gone when the run ends.
class LinesFile {
 public:
  LinesFile() {
    std::string folder = (std::filesystem::temp_directory_path() / "bannerly-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return;
    folder_ = folder;
    path_ = folder_ / "lines.txt";
    std::ofstream out(path_);
    for (int i = 0; i < kLines; ++i) out << kText << "\n";
  }
  ~LinesFile() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  LinesFile(const LinesFile&) = delete;
  LinesFile& operator=(const LinesFile&) = delete;
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path folder_, path_;
};

// What a launch prints, each line without its trailing blanks.
std::string printed(const bench::Launch& launch) {
  std::string command;
  for (const std::string& a : launch.argv) command += "'" + a + "' ";
  std::string out;
  FILE* pipe = ::popen((command + "< '" + launch.input + "' 2>&1").c_str(), "r");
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

// One comparison: bannerly's options and figlet's, for the same banners.
struct Pair {
  const char* what;
  std::vector<std::string> ours, figlet;  // options; the text or the lines follow
  bool same_font;                         // both read one FIGlet font: the rows must agree
  double target;                          // the most bannerly/figlet may be, 0 for none
};

// The launches of a group, each command once, and where each pair's two are.
struct Group {
  std::vector<bench::Launch> launches;
  std::vector<std::array<std::size_t, 2>> at;  // ours, figlet
};

Group group_of(const std::vector<Pair>& pairs, bool many_lines, const std::string& lines) {
  Group g;
  const auto index = [&](const std::string& program, const std::vector<std::string>& options) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), options.begin(), options.end());
    if (!many_lines) argv.push_back(kText);
    const auto found = std::find_if(g.launches.begin(), g.launches.end(),
                                    [&](const bench::Launch& l) { return l.argv == argv; });
    if (found != g.launches.end()) return static_cast<std::size_t>(found - g.launches.begin());
    bench::Launch l;
    for (const std::string& a : argv) l.name += (l.name.empty() ? "" : " ") + a.substr(a.rfind('/') + 1);
    if (many_lines) l.name += " < 10,000 lines";
    l.argv = argv;
    l.on_terminal = false;
    l.input = many_lines ? lines : "/dev/null";
    g.launches.push_back(l);
    return g.launches.size() - 1;
  };
  for (const Pair& p : pairs) g.at.push_back({index(kBannerly, p.ours), index(kFiglet, p.figlet)});
  return g;
}

void report(const char* heading, const std::vector<Pair>& pairs, const Group& g, int rounds, double per) {
  const auto seconds = bench::paired_rounds(g.launches, rounds);
  std::printf("%s: %d paired rounds, medians\n", heading, rounds);
  std::vector<double> us;
  for (std::size_t i = 0; i < g.launches.size(); ++i) {
    us.push_back(1e6 * bench::median(seconds[i]) * per);
    std::printf("  %-56s %10.2f us  (%zu runs)\n", g.launches[i].name.c_str(), us[i], seconds[i].size());
  }
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const Pair& p = pairs[i];
    std::printf("  %-40s bannerly/figlet = %.3f", p.what, us[g.at[i][0]] / us[g.at[i][1]]);
    if (p.target > 0) std::printf(" (at most %.2f)", p.target);
    if (p.same_font && printed(g.launches[g.at[i][0]]) != printed(g.launches[g.at[i][1]]))
      std::printf("  NOT what figlet prints");
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(std::atoi(argv[1]), 10) : 200;
  if (::access(kFiglet.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "figlet is not installed\n");
    return 1;
  }
  const std::string standard = kFonts + "standard.flf", bigmono = kFonts + "bigmono12.tlf";
  const std::vector<Pair> one = {
      {"our Standard, own layout:", {"-f", "ST"}, {}, false, 1.0},
      {"standard.flf, own layout:", {"-f", standard}, {}, true, 1.0},
      {"standard.flf -W:", {"-f", standard, "-W"}, {"-W"}, true, 1.0},
      {"bigmono12.tlf -W:", {"-f", bigmono, "-W"}, {"-f", "bigmono12", "-W"}, true, 0},
  };
  const std::vector<Pair> many = {
      {"our Standard, own layout:", {"-w", "80", "-f", "ST"}, {"-w", "80"}, false, 0.1},
      {"standard.flf, own layout:", {"-w", "80", "-f", standard}, {"-w", "80"}, true, 0.1},
      {"standard.flf -W:", {"-w", "80", "-f", standard, "-W"}, {"-w", "80", "-W"}, true, 0.1},
  };
  const LinesFile lines_file;
  const std::string lines = lines_file.path();
  report("One line, whole process", one, group_of(one, false, lines), rounds, 1.0);
  std::printf("\n");
  report("10,000 lines, whole process, per line", many, group_of(many, true, lines), std::max(rounds / 10, 5),
         1.0 / kLines);
  return 0;
}
