// The title screen's pictures as data, and the cutting of each logo word into
// the short runs and ten stroke groups that the animation recolours one by one.
#include "screens/startup/title_art.hpp"

#include <algorithm>
#include <string_view>

#include "core/cp437.hpp"

namespace screens::title_art {
namespace {

// Each word is shown on a blue plate; the blanks are the plate.
// clang-format off
constexpr std::array<std::string_view, 6> kUpper = {
    " █▀▀▀▄ ▄▀▀▀▄ ██  █ ██  █ █▀▀▀ █▀▀▀▄ ",
    " █   █ █   █ ██  █ ██  █ █    █   █ ",
    " █▄▄▄▀ █▄▄▄█ █▀▄ █ █▀▄ █ █▄▄  █▄▄▄▀ ",
    " █▀▀▀▄ █   █ █ ▀▄█ █ ▀▄█ █    █ ▀▄  ",
    " █   █ █   █ █  ██ █  ██ █    █  ▀▄ ",
    " █▄▄▄▀ █   █ █  ██ █  ██ █▄▄▄ █   █ ",
};

constexpr std::array<std::string_view, 6> kLower = {
    " ▀████▀           ▀████▀     ▀████▀ ",
    "  ████              ▀███▄   ▄███▀   ",
    "  ████                ▀███▄███▀     ",
    "  ████                  ▀███▀       ",
    "  ████      ▄▄           ███        ",
    " ▄████▄▄▄▄▄███         ▄█████▄      ",
};

constexpr std::array<std::string_view, 4> kBanner = {
    "   ╔═══╗   ╔════╗  ╔═╗  ╥  ╔═╗  ╥  ╔═════  ╔════╗  ╥       ╥    ╥   ",
    "   ╠═══╩╗  ╠════╣  ║ ╚╗ ║  ║ ╚╗ ║  ╠═══    ╠══╦═╝  ║       ╚═╗╔═╝   ",
    "   ║    ║  ║    ║  ║  ╚╗║  ║  ╚╗║  ║       ║  ╚╗   ║         ║║     ",
    "   ╚════╝  ╨    ╨  ╨   ╚╝  ╨   ╚╝  ╚═════  ╨   ╚═  ╚═════    ╨╨     ",
};
// clang-format on

// A stroke is never longer than this, so a group stays a handful of short runs.
constexpr std::size_t kLongestRun = 5;

enum class Sweep { left_to_right, right_to_left };

std::vector<Run> cut_runs(const std::array<std::string, 6>& rows, int top_row) {
  std::vector<Run> runs;
  for (int r = 0; r < 6; ++r) {
    const std::string& row = rows[r];
    std::size_t c = 0;
    while (c < row.size()) {
      if (row[c] == ' ') {
        ++c;
        continue;
      }
      const std::size_t start = c;
      while (c < row.size() && row[c] != ' ' && c - start < kLongestRun) ++c;
      runs.push_back({top_row + r, kLogoColumn + static_cast<int>(start), row.substr(start, c - start)});
    }
  }
  return runs;
}

// The runs in the order of the sweep, dealt out into ten groups as evenly as possible.
LogoWord make_word(const std::array<std::string_view, 6>& art, int top_row, Sweep sweep) {
  LogoWord word{top_row, {}, {}};
  for (int r = 0; r < 6; ++r) word.rows[r] = core::cp437(art[r]);
  std::vector<Run> runs = cut_runs(word.rows, top_row);
  const auto end_column = [](const Run& run) { return run.column + static_cast<int>(run.text.size()); };
  std::stable_sort(runs.begin(), runs.end(), [&](const Run& a, const Run& b) {
    if (sweep == Sweep::left_to_right) return a.column < b.column;
    return end_column(a) > end_column(b);
  });
  const std::size_t n = runs.size();
  for (std::size_t g = 0; g < kGroups; ++g) {
    for (std::size_t i = g * n / kGroups; i < (g + 1) * n / kGroups; ++i) word.groups[g].push_back(runs[i]);
  }
  return word;
}

}  // namespace

const LogoWord& upper_word() {
  static const LogoWord word = make_word(kUpper, 5, Sweep::left_to_right);
  return word;
}

const LogoWord& lower_word() {
  static const LogoWord word = make_word(kLower, 12, Sweep::right_to_left);
  return word;
}

const std::array<std::string, 4>& title_banner() {
  static const std::array<std::string, 4> rows = [] {
    std::array<std::string, 4> out;
    for (int r = 0; r < 4; ++r) out[r] = core::cp437(kBanner[r]);
    return out;
  }();
  return rows;
}

}  // namespace screens::title_art
