// The command line of the command-line face: what it asks for, read the GNU
// way (options anywhere, bundled short options, --name=value, -- to end them).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "banner/layout_mode.hpp"
#include "banner/vertical_layout.hpp"
#include "fonts/control_file.hpp"
#include "render/output.hpp"
#include "render/stages.hpp"

namespace cli {

enum class Mode { render, list, exporting, help, version, info, palettes, preview, font_names };
// The command line's dialect: ours, or figlet's, where -L is left to right
// and -x the font's own justification (the program started as `figlet`).
enum class Dialect { bannerly, figlet };
enum class Placement { left, centre, right };
enum class Direction { font, left_to_right, right_to_left };

struct Options {
  // Largest first, so that the record packs without holes.
  std::optional<double> wait;              // --wait: seconds a save waits for the file; none: no limit
  std::vector<std::string> words;          // TEXT (render, list) or the file (export)
  std::vector<std::string> dirs;           // -d, in order
  std::vector<std::string> control_files;  // -C, in order; -N empties it
  fonts::ControlList controls;             // their commands and -D, read before the text
  std::optional<std::string> fit;          // --fit: the candidate fonts, "" for the bundled ones
  std::optional<std::string> font;         // -f
  std::optional<std::string> prefix;
  std::optional<std::string> append;  // -a FILE
  std::optional<std::string> png;     // --png FILE: the SVG picture drawn into FILE
  render::Look look;                  // colour, frames, mirrors, --svg, --comment (standard output)
  Mode mode = Mode::render;
  Direction direction = Direction::font;  // -X --left-to-right -R (standard output)
  render::Encoding encoding = render::Encoding::utf8;
  std::optional<int> width;  // -w
  int letter_spacing = 0;    // --letter-spacing: blank columns between letters after the layout
  // -I N (and -v as -I 0): the last given; -1, normal operation, when none is.
  std::optional<int> info = -1;
  Dialect dialect = Dialect::bannerly;
  bool terminal_width = false;  // -t after any -w: the terminal's width, where one is found
  banner::VerticalLayout vertical = banner::VerticalLayout::full;
  // -l -c -r; without one, standard output follows the direction and -a is flush left.
  std::optional<Placement> placement;
  banner::LayoutRequest layout;  // -W -k -s -S -o -m (standard output)
  bool from_input = false;       // "-": lines from standard input
  bool paragraph = false;        // -p (standard output); -n turns it off
  bool upper = false;
  bool deutsch = false;   // -D; -E turns it off
  bool separator = true;  // -n turns it off (with -a)
  bool as_saved = false;  // --as-saved: standard output gets what -a would save, as UTF-8
};

inline constexpr int kMinWidth = 2;
inline constexpr int kMaxWidth = 10000;

// The options, or the message for a bad option or value (without the
// "Try 'bannerly --help'" line, which goes with it unless the message names
// what to use instead).
struct Parsed {
  Options options;
  std::string error;
  bool hint = true;
};
Parsed parse_options(const std::vector<std::string>& args, Dialect dialect = Dialect::bannerly);

}  // namespace cli
