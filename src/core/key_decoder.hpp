// Turns the bytes a terminal sends for key presses, with their arrival times,
// into keys (PC key texts and pastes) and the two events the terminal acts on
// itself. Pure: no terminal here, so every form of every key is testable.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/key.hpp"

namespace core {

// How long the rest of an escape sequence may take to follow its ESC; an ESC
// with nothing after it for this long is the Esc key.
inline constexpr double kEscapeWait = 0.025;
// A paste whose end marker has not come this long after its last byte ends as it stands.
inline constexpr double kPasteWait = 2.0;
// The standard markers around pasted text (xterm's bracketed paste).
inline constexpr std::string_view kPasteStart = "\x1b[200~";
inline constexpr std::string_view kPasteEnd = "\x1b[201~";

// What the terminal does itself and never hands on as a key.
enum class KeyEvent {
  interrupt,  // Ctrl+C: the program is to end
  refused,    // a character without a CP437 code: the terminal beeps
};

// A key press or a paste for the program, or an event for the terminal.
using DecodedKey = std::variant<Key, KeyEvent>;

class KeyDecoder {
 public:
  // Bytes as read from the terminal at `now` (seconds on any steady clock).
  void feed(std::string_view bytes, double now);

  // The next key complete at `now`. An unfinished sequence waits until
  // kEscapeWait after its last byte, then is decided as it stands (a lone ESC
  // is Esc); bytes that match no key are dropped.
  std::optional<DecodedKey> next(double now);

  // After next() returned nothing: when bytes still waiting will be decided.
  std::optional<double> deadline() const;

  bool has_pending() const { return !bytes_.empty() || in_paste_; }
  void clear();

  // The markers this terminal puts around pasted text, when not the standard ones.
  void set_paste_markers(std::string_view start, std::string_view end);

 private:
  std::optional<DecodedKey> take_paste(double now);
  void add_to_paste(std::string_view bytes);
  DecodedKey end_paste();
  void take(std::size_t count);

  std::string bytes_;
  std::vector<double> arrivals_;  // one arrival time per byte
  std::string paste_start_{kPasteStart};
  std::string paste_end_{kPasteEnd};
  bool in_paste_ = false;
  double paste_last_byte_ = 0;
  std::string paste_line_;  // the raw bytes of the first line, as far as they could matter
  bool paste_line_ended_ = false;
  bool paste_lost_ = false;
};

}  // namespace core
