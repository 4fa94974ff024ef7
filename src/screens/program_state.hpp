// ProgramState: the one record through which all screens talk to each other,
// made of the parts each layer owns. Start values are those of a fresh run.
#pragma once

#include <string>

#include "banner/banner_state.hpp"
#include "core/flag.hpp"
#include "fonts/font_state.hpp"
#include "screens/startup/title_state.hpp"
#include "screens/work/work_state.hpp"

namespace screens {

struct ProgramState {
  // Run and save history.
  core::Flag first_save_done = core::Flag::empty;  // set OFF by start_up
  core::Flag later_save_done = core::Flag::empty;
  core::Flag demo_ran = core::Flag::empty;
  std::string top_bar;     // "█" + 78 x "▀" + "█", set by start_up
  std::string bottom_bar;  // "█" + 78 x "▄" + "█"
  // The failure handler is armed by the first catalog reading.
  bool failure_armed = false;
  // Selection screen.
  core::Flag entry_rejected = core::Flag::off;

  fonts::FontState fonts;
  banner::BannerState banner;
  TitleState title;
  WorkState work;
};

}  // namespace screens
