// What every screen works with: the running program (its state, screen,
// keyboard and command runner) and the step a screen returns to hand control on.
// The program layer above runs the steps; no screen needs more of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/command_runner.hpp"
#include "core/keyboard.hpp"
#include "core/text_screen.hpp"
#include "screens/program_state.hpp"

namespace screens {

struct Program;

// The steps of the program's own road (start-up, the run sequence, the end)
// that the screens hand over to by name; the program layer resolves them.
enum class Handover { none, start_up, run_sequence, shut_down };

// A step of the program, a routine or a handover by name; an empty step ends the run.
struct Step {
  Step (*fn)(Program&) = nullptr;
  Handover handover = Handover::none;

  constexpr Step() = default;
  constexpr Step(Step (*routine)(Program&)) : fn(routine) {}  // NOLINT: a routine is a step
  constexpr Step(Handover name) : handover(name) {}           // NOLINT: so is a handover
  explicit operator bool() const { return fn != nullptr || handover != Handover::none; }
  friend bool operator==(const Step&, const Step&) = default;
};

struct Program {
  explicit Program(core::Terminal& terminal);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  core::Terminal& terminal;
  core::TextScreen screen;
  core::Keyboard keyboard;
  core::CommandRunner runner;
  ProgramState state;
  int exit_status = 0;
  // The installed fonts' folder, which the guidance for a folder without fonts names.
  std::optional<std::filesystem::path> bundled_fonts;
  // Written to standard error when the run is over and the terminal restored.
  std::string closing_hint;
};

}  // namespace screens
