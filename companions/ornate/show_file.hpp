// The show file of the demonstration: scenes of banner lines with their font,
// colours, effect and length, read from the text format of FORMAT.md.
// Reading is pure: text in, a show or the first fault out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ornate {

enum class Effect { still, scroll, cycle };

inline constexpr int kMaxLinesPerScene = 3;
inline constexpr std::size_t kMaxTextLength = 200;
inline constexpr double kMinSeconds = 0.1;
inline constexpr double kMaxSeconds = 60.0;

struct Scene {
  std::string font;              // base name such as FONT-01; empty: plain text
  std::vector<int> colours{15};  // foregrounds 0..15, line by line or in turn
  int background = 0;            // 0..7
  Effect effect = Effect::still;
  double seconds = 3.0;
  std::vector<std::string> lines;  // CP437 texts, at most kMaxLinesPerScene
  int first_line = 0;              // line of the file where the scene begins
};

struct Show {
  std::vector<Scene> scenes;
};

struct ShowFault {
  int line = 0;  // 1-based line of the file; 0 for the file as a whole
  std::string reason;
};

struct ShowReading {
  std::optional<Show> show;
  ShowFault fault;  // meaningful when show is empty
};

// Reads a whole show file (UTF-8, LF or CR LF lines).
ShowReading read_show(std::string_view text);

// True for a font name the show may use: FONT- and letters, digits, '_' or '-'
// (a plain name, so a show can never reach outside the current directory).
bool is_font_name(std::string_view name);

}  // namespace ornate
