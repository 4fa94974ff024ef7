// Turns the bytes a terminal sends for key presses, with their arrival times,
// into PC key texts: one CP437 byte, or "\0" followed by the PC scan code.
// Pure: no terminal here, so every form of every key is testable.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// How long the rest of an escape sequence may take to follow its ESC; an ESC
// with nothing after it for this long is the Esc key.
inline constexpr double kEscapeWait = 0.025;

enum class KeyKind {
  key,        // text holds the PC key text
  interrupt,  // Ctrl+C: the program is to end
  refused,    // a character without a CP437 code: the terminal beeps
};

struct DecodedKey {
  KeyKind kind = KeyKind::key;
  std::string text;
  bool operator==(const DecodedKey&) const = default;
};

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

  bool has_pending() const { return !bytes_.empty(); }
  void clear();

 private:
  std::string bytes_;
  std::vector<double> arrivals_;  // one arrival time per byte
};

}  // namespace core
