// Breaking sample lines into banners the way a careful user would type them:
// as many whole words as fit in a banner, and a word too long for one banner
// spread over several.
#include "sheets.hpp"

#include <algorithm>

#include "core/cp437.hpp"

namespace proofer {

const std::vector<std::string>& sample_lines() {
  static const std::vector<std::string> lines{
      std::string(1, static_cast<char>(155)),
      core::cp437("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG"),
      core::cp437("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
      core::cp437("0123456789 .,:;!?'\"-+=*/()&$%#@"),
      core::cp437("☺⌂ÄÅÉÆÖÜ£¥"),
  };
  return lines;
}

int banner_width(const fonts::GlyphTable& table, int slot, std::string_view text) {
  int widest = 0;
  for (int row = 1; row <= 6; ++row) {
    int width = 0;
    for (const char c : text)
      width += static_cast<int>(table.entry(slot, static_cast<unsigned char>(c), row).size());
    widest = std::max(widest, width);
  }
  return widest;
}

namespace {

// True when some row of the text's pictures holds more than blanks.
bool prints_something(const fonts::GlyphTable& table, int slot, std::string_view text) {
  for (int row = 1; row <= 6; ++row)
    for (const char c : text)
      if (table.entry(slot, static_cast<unsigned char>(c), row).find_first_not_of(' ') != std::string::npos)
        return true;
  return false;
}

}  // namespace

std::vector<std::string> break_into_banners(const fonts::GlyphTable& table, int slot, std::string_view sample,
                                            int limit) {
  std::vector<std::string> banners;
  std::string current;
  const auto fits = [&](std::string_view text) { return banner_width(table, slot, text) <= limit; };
  const auto finish = [&] {
    // A single picture wider than the page cannot come out on paper at all.
    if (prints_something(table, slot, current) && banner_width(table, slot, current) <= limit)
      banners.push_back(current);
    current.clear();
  };

  std::size_t pos = 0;
  while (pos < sample.size()) {
    if (sample[pos] == ' ') {
      ++pos;
      continue;
    }
    const std::size_t end = std::min(sample.find(' ', pos), sample.size());
    const std::string_view word = sample.substr(pos, end - pos);
    pos = end;

    const std::string joined = current.empty() ? std::string(word) : current + " " + std::string(word);
    if (fits(joined)) {
      current = joined;
      continue;
    }
    finish();
    if (fits(word)) {
      current = word;
      continue;
    }
    for (const char c : word) {
      if (!current.empty() && !fits(current + c)) finish();
      current += c;
    }
  }
  finish();
  return banners;
}

std::vector<std::vector<std::string>> proof_pages(const fonts::GlyphTable& table, int slot, int limit) {
  std::vector<std::vector<std::string>> pages;
  for (const auto& line : sample_lines())
    for (auto& banner : break_into_banners(table, slot, line, limit)) {
      if (pages.empty() || static_cast<int>(pages.back().size()) == kBannersPerPage) pages.emplace_back();
      pages.back().push_back(std::move(banner));
    }
  return pages;
}

}  // namespace proofer
