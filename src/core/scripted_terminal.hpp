// The terminal that tests drive: queued keys, a virtual clock that jumps
// forward whenever the program waits, and the screen as last presented.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/terminal.hpp"
#include "core/text_screen.hpp"

namespace core {

// Thrown when the program waits for a key without limit and none is queued:
// the script is over.
struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("script ended: the program waits for a key") {}
};

class ScriptedTerminal : public Terminal {
 public:
  explicit ScriptedTerminal(double start_time_of_day = 10 * 3600.0) : now_(start_time_of_day) {}

  // Queues one key text (a CP437 byte or "\0" + scan code), or a paste.
  void press(Key key) { keys_.push_back({std::move(key), pause_}), pause_ = 0; }
  // Queues each byte of a CP437 text as a key.
  void type(std::string_view text);
  // Queues each character of a UTF-8 text as its CP437 key.
  void type_utf8(std::string_view text);
  // The next queued key arrives only after this many more seconds of waiting.
  void pause(double seconds) { pause_ += seconds; }
  std::size_t keys_left() const { return keys_.size(); }

  // The screen as the user last saw it.
  const TextScreen& shown() const { return shown_; }
  int presents() const { return presents_; }
  int beeps() const { return beeps_; }
  const std::vector<std::pair<int, double>>& tones() const { return tones_; }
  int suspends() const { return suspends_; }
  // The screen a child was last given to go on on (suspend_showing).
  const std::optional<TextScreen>& lent_screen() const { return lent_screen_; }
  double now() const { return now_; }
  void set_now(double t) { now_ = t; }

  void present(const TextScreen& screen) override;
  std::optional<Key> next_key(double timeout_seconds) override;
  double time_of_day() override;
  void sleep_for(double seconds) override { advance(seconds); }
  void beep() override { ++beeps_; }
  void tone(int frequency_hz, double seconds) override { tones_.emplace_back(frequency_hz, seconds); }
  void suspend() override { ++suspends_; }
  void suspend_showing(const TextScreen& screen) override {
    ++suspends_;
    lent_screen_ = screen;
  }
  void resume() override {}

 private:
  struct Queued {
    Key key;
    double pause;  // seconds of waiting before it arrives
  };
  void advance(double seconds);

  std::deque<Queued> keys_;
  double pause_ = 0;
  double now_;
  TextScreen shown_;
  int presents_ = 0;
  int beeps_ = 0;
  int suspends_ = 0;
  std::optional<TextScreen> lent_screen_;
  std::vector<std::pair<int, double>> tones_;
};

}  // namespace core
