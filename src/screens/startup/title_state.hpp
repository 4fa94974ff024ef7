// What the title screen keeps between its passes: the colour of the cycle,
// the clock of the last stroke and the key last polled.
#pragma once

#include <string>

namespace screens {

struct TitleState {
  int title_colour_index = 0;
  double last_stroke_time = 0;
  std::string title_key;
};

}  // namespace screens
