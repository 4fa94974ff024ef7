// Runs of cells are cut where the colours change, as the terminal writer
// cuts its sequences; a span never crosses a line end.
#include "render/forms/html_spans.hpp"

#include <unordered_map>
#include <vector>

#include "render/forms/markup.hpp"

namespace render::forms {
namespace {

using colour::kNoColour;

// The default Run, with no ink and no background, stands for "no span is open". The indices
// compared here have been through first_of_each_colour, so equal colours compare equal even when
// the table lists them twice.
struct Run {
  std::int32_t ink = kNoColour, background = kNoColour;
  bool coloured() const { return ink != kNoColour || background != kNoColour; }
  friend bool operator==(const Run&, const Run&) = default;
};

// Table entries of the same colour are one entry, so that equal neighbours share a span.
std::vector<std::int32_t> first_of_each_colour(const colour::Painted& painted) {
  const auto& colours = painted.table->colours;
  std::vector<std::int32_t> first(colours.size());
  std::unordered_map<std::uint32_t, std::int32_t> seen;
  for (std::size_t i = 0; i < first.size(); ++i) {
    const colour::Rgb c = colours[i].rgb;
    // The three channels are packed into one key, so 255, 128, 0 becomes 0xFF8000. try_emplace
    // keeps the index already stored, so a table of red, blue, red gives 0, 1, 0.
    first[i] = seen.try_emplace(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b,
                                static_cast<std::int32_t>(i))
                   .first->second;
  }
  return first;
}

void open_span(std::string& out, const colour::Painted& painted, const Run& run) {
  out += "<span style=\"";
  if (run.ink != kNoColour) out += "color:" + colour::hex(painted.colour(run.ink).rgb);
  if (run.ink != kNoColour && run.background != kNoColour) out += ';';
  if (run.background != kNoColour)
    out += "background-color:" + colour::hex(painted.colour(run.background).rgb);
  out += "\">";
}

}  // namespace

void html_lines(const colour::Painted& painted, std::string_view prefix, std::string& out) {
  const std::vector<std::int32_t> same = first_of_each_colour(painted);
  const auto entry = [&](std::int32_t i) {
    return i == kNoColour ? kNoColour : same[static_cast<std::size_t>(i)];
  };
  std::string_view blank_prefix = prefix;
  while (!blank_prefix.empty() && blank_prefix.back() == ' ') blank_prefix.remove_suffix(1);
  for (const auto& row : painted.rows) {
    append_escaped(out, row.empty() ? blank_prefix : prefix, Escaped::quoting);
    Run run;
    for (const colour::PaintedCell& cell : row) {
      // A blank shows no ink, so one without a colour of its own keeps the run's ink: a red A, a
      // plain blank and a red B on one background share one span. An uncoloured character that is
      // not a blank does drop the ink. The background is taken from every cell, since it shows
      // behind blanks too.
      Run want{run.ink, entry(cell.bg)};
      if (cell.fg != kNoColour)
        want.ink = entry(cell.fg);
      else if (cell.ch != U' ')
        want.ink = kNoColour;
      if (want != run) {
        // The old span is closed before the next opens, so spans never nest.
        if (run.coloured()) out += "</span>";
        if (want.coloured()) open_span(out, painted, want);
        run = want;
      }
      append_escaped(out, cell.ch, Escaped::quoting);
    }
    if (run.coloured()) out += "</span>";
    out += '\n';
  }
}

}  // namespace render::forms
