// The writer keeps the colours it last selected and sends a sequence only
// when a cell asks for others. A blank cell without a background shows no
// ink, so it keeps whatever ink colour is selected rather than ask for none.
#include "cli/forms/ansi_text.hpp"

#include <map>
#include <vector>

namespace cli::forms {
namespace {

using colour::kNoColour;

constexpr int kDefault = -1;

// Each entry of the banner's colour table as the number of its distinct
// sequence, so that two entries that look alike at this depth are one colour.
struct Codes {
  std::vector<std::string> parameters;  // by code number
  std::vector<int> ink, background;     // by table entry

  Codes(const colour::Painted& painted, colour::Depth depth) {
    std::map<std::string, int> seen;
    const auto number = [&](std::string p) {
      const auto [at, added] = seen.try_emplace(std::move(p), static_cast<int>(parameters.size()));
      if (added) parameters.push_back(at->first);
      return at->second;
    };
    for (const colour::Colour& c : painted.colours) {
      ink.push_back(number(colour::sgr_parameters(c, depth, false)));
      background.push_back(number(colour::sgr_parameters(c, depth, true)));
    }
  }
};

}  // namespace

void ansi_lines(const colour::Painted& painted, colour::Depth depth, std::string_view prefix, Text text,
                std::string& out) {
  const Codes codes(painted, depth);
  std::string_view blank_prefix = prefix;
  while (!blank_prefix.empty() && blank_prefix.back() == ' ') blank_prefix.remove_suffix(1);
  for (const auto& row : painted.rows) {
    out += row.empty() ? blank_prefix : prefix;
    int ink = kDefault, background = kDefault;
    for (const colour::PaintedCell& cell : row) {
      const int want_background = cell.bg == kNoColour ? kDefault : codes.background[cell.bg];
      int want_ink = ink;
      if (cell.fg != kNoColour)
        want_ink = codes.ink[cell.fg];
      else if (cell.ch != U' ')
        want_ink = kDefault;
      if (want_ink != ink || want_background != background) {
        out += "\x1b[";
        if (want_ink != ink) out += want_ink == kDefault ? "39" : codes.parameters[want_ink];
        if (want_ink != ink && want_background != background) out += ';';
        if (want_background != background)
          out += want_background == kDefault ? "49" : codes.parameters[want_background];
        out += 'm';
        ink = want_ink;
        background = want_background;
      }
      put_char(out, cell.ch, text);
    }
    if (ink != kDefault || background != kDefault) out += "\x1b[0m";
    out += '\n';
  }
}

}  // namespace cli::forms
