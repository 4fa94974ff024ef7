// Scripted keys and a virtual clock for whole-program tests.
#include "core/scripted_terminal.hpp"

#include "core/cp437.hpp"

namespace core {

namespace {
constexpr double kDay = 24 * 3600.0;
}

void ScriptedTerminal::type(std::string_view text) {
  for (const char c : text) press(std::string(1, c));
}

void ScriptedTerminal::type_utf8(std::string_view text) {
  type(cp437(text));
}

void ScriptedTerminal::present(const TextScreen& screen) {
  shown_ = screen;
  shown_.on_failure = nullptr;
  ++presents_;
}

// Waiting eats the pause before the next key; the clock jumps instead of sleeping.
std::optional<Key> ScriptedTerminal::next_key(double timeout_seconds) {
  if (keys_.empty()) {
    if (timeout_seconds < 0) throw ScriptEnded();
    advance(timeout_seconds);
    return std::nullopt;
  }
  Queued& next = keys_.front();
  if (next.pause > 0) {
    if (timeout_seconds >= 0 && timeout_seconds < next.pause) {
      next.pause -= timeout_seconds;
      advance(timeout_seconds);
      return std::nullopt;
    }
    advance(next.pause);
    next.pause = 0;
  }
  Key key = std::move(next.key);
  keys_.pop_front();
  return key;
}

double ScriptedTerminal::time_of_day() {
  // Reading the clock takes a little time, so loops that poll it always end.
  advance(0.001);
  return now_;
}

void ScriptedTerminal::advance(double seconds) {
  if (seconds > 0) now_ += seconds;
  while (now_ >= kDay) now_ -= kDay;
}

}  // namespace core
