// Keys, function-key texts, the line input, the PC timer clock and the sounds.
// The screen is presented before every key or clock read, so whatever was
// drawn is on the display when the program looks for input or the time.
#include "core/keyboard.hpp"

#include <algorithm>
#include <cmath>

#include "core/failure.hpp"
#include "core/line_echo.hpp"
#include "core/line_editor.hpp"
#include "core/terminal.hpp"
#include "core/text_screen.hpp"

namespace core {

namespace {

constexpr double kTimerHz = 1193182.0 / 65536.0;  // the PC timer: about 18.2 steps a second
constexpr double kDay = 24 * 3600.0;
constexpr std::size_t kMaxFunctionText = 15;

// The function key (1..10) a key text stands for, or 0.
int function_key_number(std::string_view key) {
  if (key.size() != 2 || key[0] != '\0') return 0;
  const int code = static_cast<unsigned char>(key[1]);
  return code >= scan::f1 && code <= scan::f10 ? code - scan::f1 + 1 : 0;
}

}  // namespace

std::string extended_key(int scan_code) {
  return std::string{'\0', static_cast<char>(scan_code)};
}

Keyboard::Keyboard(Terminal& terminal, TextScreen& screen) : terminal_(terminal), screen_(screen) {}

// One key from the characters of a function-key text still to come, or from
// the terminal; a function key with a text turns into its characters. A paste
// is dropped unless the caller takes pastes; nullopt when nothing came in time.
std::optional<Key> Keyboard::take_key(double timeout_seconds, bool keep_pastes) {
  terminal_.present(screen_);
  while (pending_.empty()) {
    std::optional<Key> key = terminal_.next_key(timeout_seconds);
    if (!key) return std::nullopt;
    const std::string* text = std::get_if<std::string>(&*key);
    if (!text) {
      if (keep_pastes) return key;
      continue;
    }
    const int fkey = function_key_number(*text);
    if (fkey == 0 || function_texts_[fkey - 1].empty()) return key;
    for (const char c : function_texts_[fkey - 1]) pending_.emplace_back(1, c);
  }
  std::string key = std::move(pending_.front());
  pending_.pop_front();
  return key;
}

std::string Keyboard::read_key() {
  std::optional<Key> key = take_key(0, false);
  return key ? std::get<std::string>(std::move(*key)) : std::string();
}

std::string Keyboard::next_key() {
  for (;;) {
    if (std::optional<Key> key = take_key(-1, false)) return std::get<std::string>(std::move(*key));
  }
}

std::string Keyboard::next_lone_key() {
  for (;;) {
    const bool from_text = !pending_.empty();
    std::string key = next_key();
    if (!from_text && pending_.empty() && terminal_.last_key_alone(kBurstGap)) return key;
    // The rest of the burst goes too, up to the first pause.
    pending_.clear();
    while (terminal_.next_key(kBurstGap)) {
    }
  }
}

void Keyboard::drop_typed_ahead() {
  pending_.clear();
  while (terminal_.next_key(0)) {
  }
}

void Keyboard::wait_for_key() {
  // In front: the rest of a function-key text is already waiting behind it.
  if (pending_.empty()) pending_.push_front(next_key());
}

void Keyboard::set_function_key_text(int key, std::string_view text) {
  if (key < 1 || key > 10) {
    if (screen_.on_failure) screen_.on_failure(kIllegalFunctionCall);
    return;
  }
  function_texts_[key - 1] = std::string(text.substr(0, kMaxFunctionText));
}

std::string Keyboard::read_line(std::string_view prompt) {
  // The prompt wraps but is never moved to the next row as a whole.
  for (const char c : prompt) screen_.print_text(std::string_view(&c, 1));
  LineEcho echo(screen_);
  LineEditor editor;
  screen_.set_cursor_visible(true);
  for (;;) {
    echo.place_cursor(editor.position());
    screen_.set_cursor_shape(editor.insert_mode() ? CursorShape::insert : CursorShape::overwrite);
    const std::size_t old_length = editor.line().size();
    std::optional<Key> key;
    while (!key) key = take_key(-1, true);
    const EditResult result = editor.handle(*key);
    if (result.beep) beep();
    if (result.changed) echo.draw(editor.line(), old_length);
    if (result.ended) break;
  }
  echo.place_cursor(editor.position());
  screen_.end_line();
  screen_.set_cursor_visible(false);
  return editor.line();
}

// The time of day as the PC timer counted it: whole steps, shown in hundredths.
double Keyboard::clock_seconds() {
  terminal_.present(screen_);
  const double now = std::fmod(std::max(terminal_.time_of_day(), 0.0), kDay);
  const double steps = std::floor(now * kTimerHz);
  return std::round(steps / kTimerHz * 100.0) / 100.0;
}

void Keyboard::wait_clock(double since, double delay) {
  for (;;) {
    double elapsed = clock_seconds() - since;
    if (elapsed < 0) elapsed += kDay;  // the pause went past midnight
    if (elapsed >= delay) return;
    // The clock moves only at a timer step, so never sleep less than up to the next one.
    const double now = terminal_.time_of_day();
    const double to_next_step = (std::floor(now * kTimerHz) + 1) / kTimerHz - now;
    terminal_.sleep_for(std::max(delay - elapsed, to_next_step) + 1e-4);
  }
}

void Keyboard::beep() {
  terminal_.beep();
}

// A negative duration goes to the screen's failure handling, like every other
// bad argument of the platform operations.
void Keyboard::sound_tone(int frequency_hz, double ticks) {
  if (ticks < 0) {
    if (screen_.on_failure) screen_.on_failure(kIllegalFunctionCall);
    return;
  }
  terminal_.present(screen_);
  terminal_.tone(frequency_hz, ticks / kTimerHz);
}

}  // namespace core
