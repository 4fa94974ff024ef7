// What the working screen keeps between its steps: the last command, the
// redraw flags, the rotation of the tips and why the last save failed.
#pragma once

#include <string>

#include "banner/output_file.hpp"
#include "core/flag.hpp"

namespace screens {

// W, H, O in turn show the credits box: after_w, after_h, then shown.
enum class CreditsStep { none, after_w, after_h, shown };
// The tip shown after the next save, and the one on the next edit screen.
enum class NextTip { unset, on, on2, off };
enum class EditTip { unset, on, med, hi, off };
// The answer to a yes/no question.
enum class Answer { none, yes, no };

struct WorkState {
  // Command loop.
  std::string key_text;
  int command_number = 0;
  CreditsStep credits_step = CreditsStep::none;
  core::Flag switch_render = core::Flag::empty;

  // Redraw flags.
  core::Flag view_done = core::Flag::empty;
  core::Flag shell_done = core::Flag::empty;
  core::Flag edit_done = core::Flag::empty;
  core::Flag dialog_shown = core::Flag::empty;
  core::Flag view_sample_due = core::Flag::empty;
  core::Flag shell_sample_due = core::Flag::empty;
  core::Flag edit_sample_due = core::Flag::empty;

  // Line entry tips and dialogs.
  NextTip next_tip = NextTip::unset;
  EditTip edit_tip = EditTip::unset;
  Answer answer_key = Answer::none;

  // Why the last save could not be written (none when it was written).
  banner::SaveError save_failure = banner::SaveError::none;
};

}  // namespace screens
