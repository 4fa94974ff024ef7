// The running program: its state, screen, keyboard and command runner, and the
// step loop. Every screen is a step: it does its work and returns the next step.
#pragma once

#include "core/command_runner.hpp"
#include "core/keyboard.hpp"
#include "core/program_state.hpp"
#include "core/text_screen.hpp"

namespace core {

struct Program;

// A step of the program; an empty step ends the run.
struct Step {
  Step (*fn)(Program&) = nullptr;
  explicit operator bool() const { return fn != nullptr; }
  Step operator()(Program& p) const { return fn(p); }
};

struct Program {
  explicit Program(Terminal& terminal);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Terminal& terminal;
  TextScreen screen;
  Keyboard keyboard;
  CommandRunner runner;
  ProgramState state;
  int exit_status = 0;
};

// Runs steps from `first` until one returns the empty step; returns the exit status.
int run_steps(Program& program, Step first);

}  // namespace core
