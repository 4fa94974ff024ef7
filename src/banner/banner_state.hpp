// The banner of the typed line: the line, its six rows, where it stands and
// whether the next save leaves out the separator line.
#pragma once

#include <array>
#include <string>

#include "core/flag.hpp"

namespace banner {

using BannerRows = std::array<std::string, 7>;  // rows 1..6 (index 0 unused)

// Whether the next save writes its separator line: `up` leaves it out for one
// save; `down` is set by every save that was written.
enum class BlankLine { unset, up, down };

struct BannerState {
  std::string line_text;
  BannerRows banner_rows{};
  int offset = 0;
  int banner_width = 0;
  core::Flag thinking_shown = core::Flag::empty;
  BlankLine blank_line_mode = BlankLine::unset;
  int sample_width = 0;
};

}  // namespace banner
