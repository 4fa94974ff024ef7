// The swap tables: a few written pairs, and every box-drawing character paired
// with the one whose arms are its own mirrored.
#include "render/filters/mirror.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "render/cells.hpp"
#include "render/filters/box_arms.hpp"

namespace render::filters {
namespace {

using Table = std::vector<std::pair<char32_t, char32_t>>;

// Left and right: each string a run of pairs.
constexpr std::u32string_view kFlipPairs = U"/\\()<>[]{}bdpq`'▌▐▖▗▘▝▙▟▛▜▚▞▏▕╱╲«»◄►⌐¬";
// Up and down. ‾ has no code in code page 437; that output shows it as -.
constexpr std::u32string_view kFlopPairs = U"/\\▀▄',v^_‾▖▘▗▝▙▛▟▜▚▞▁▔╱╲▲▼⌠⌡!¡?¿bpdqMWmwnu";
// Half a turn where the flip and the flop do not commute (` ' and , go
// round in three under both): the apostrophe turned is the comma.
constexpr std::u32string_view kRotatePairs = U"',";

Table make_table(std::u32string_view pairs, Arms (*mirror)(const Arms&)) {
  Table table;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    table.emplace_back(pairs[i], pairs[i + 1]);
    table.emplace_back(pairs[i + 1], pairs[i]);
  }
  for (char32_t ch = U'─'; ch <= U'╿'; ++ch) {
    const auto arms = box_arms(ch);
    if (!arms) continue;
    const auto image = box_char(mirror(*arms));
    if (image && *image != ch) table.emplace_back(ch, *image);
  }
  std::sort(table.begin(), table.end());
  return table;
}

Arms swap_left_right(const Arms& a) {
  return Arms{a.up, a.left, a.down, a.right, a.arc};
}

Arms swap_up_down(const Arms& a) {
  return Arms{a.down, a.right, a.up, a.left, a.arc};
}

// Lookups: ASCII through an array, the rest by binary search.
class Swaps {
 public:
  explicit Swaps(Table table) : table_(std::move(table)) {
    for (char32_t c = 0; c < 128; ++c) ascii_[c] = c;
    for (const auto& [from, to] : table_)
      if (from < 128) ascii_[from] = to;
  }
  char32_t operator()(char32_t ch) const {
    if (ch < 128) return ascii_[ch];
    const auto found = std::lower_bound(table_.begin(), table_.end(), std::pair{ch, char32_t{0}});
    return found != table_.end() && found->first == ch ? found->second : ch;
  }
  const Table& table() const { return table_; }

 private:
  Table table_;
  std::array<char32_t, 128> ascii_{};
};

// Both mirrors, for every character where their order does not matter.
Table make_rotate_table(const Swaps& flip, const Swaps& flop) {
  Table table;
  for (const Table* from : {&flip.table(), &flop.table()})
    for (const auto& [ch, unused] : *from) {
      const char32_t image = flop(flip(ch));
      if (image != ch && flip(flop(ch)) == image && flop(flip(image)) == ch) table.emplace_back(ch, image);
    }
  for (std::size_t i = 0; i + 1 < kRotatePairs.size(); i += 2) {
    table.emplace_back(kRotatePairs[i], kRotatePairs[i + 1]);
    table.emplace_back(kRotatePairs[i + 1], kRotatePairs[i]);
  }
  std::sort(table.begin(), table.end());
  table.erase(std::unique(table.begin(), table.end()), table.end());
  return table;
}

const Swaps& flips() {
  static const Swaps swaps(make_table(kFlipPairs, swap_left_right));
  return swaps;
}

const Swaps& flops() {
  static const Swaps swaps(make_table(kFlopPairs, swap_up_down));
  return swaps;
}

const Swaps& rotations() {
  static const Swaps swaps(make_rotate_table(flips(), flops()));
  return swaps;
}

banner::Canvas flip_canvas(const banner::Canvas& canvas, const Swaps& swap) {
  const std::size_t width = box_width(canvas);
  banner::Canvas out;
  out.rows.reserve(canvas.rows.size());
  for (const auto& row : canvas.rows) {
    banner::CanvasRow& image = out.rows.emplace_back(width);
    for (std::size_t x = 0; x < std::min(row.size(), width); ++x) {
      image[width - 1 - x] = row[x];
      image[width - 1 - x].ch = swap(row[x].ch);
    }
  }
  return out;
}

banner::Canvas flop_canvas(const banner::Canvas& canvas, const Swaps& swap) {
  banner::Canvas out;
  out.rows.assign(canvas.rows.rbegin(), canvas.rows.rend());
  for (auto& row : out.rows)
    for (auto& cell : row) cell.ch = swap(cell.ch);
  return out;
}

}  // namespace

char32_t flipped(char32_t ch) {
  return flips()(ch);
}

char32_t flopped(char32_t ch) {
  return flops()(ch);
}

char32_t rotated(char32_t ch) {
  return rotations()(ch);
}

const Table& flip_table() {
  return flips().table();
}

const Table& flop_table() {
  return flops().table();
}

const Table& rotate_table() {
  return rotations().table();
}

banner::Canvas mirrored(const banner::Canvas& canvas, Mirror mirror) {
  switch (mirror) {
    case Mirror::flip:
      return flip_canvas(canvas, flips());
    case Mirror::flop:
      return flop_canvas(canvas, flops());
    case Mirror::rotate_180:
      break;
  }
  static const Swaps kept(Table{});
  return flop_canvas(flip_canvas(canvas, rotations()), kept);
}

}  // namespace render::filters
