// The command line of the command-line face: what it asks for, read the GNU
// way (options anywhere, bundled short options, --name=value, -- to end them).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class Mode { render, list, exporting, help, version };
enum class Placement { left, centre, right };
enum class Encoding { utf8, cp437, html };

struct Options {
  Mode mode = Mode::render;
  std::vector<std::string> words;  // TEXT (render, list) or the file (export)
  bool from_input = false;         // "-": lines from standard input
  std::optional<int> width;        // -w
  Placement placement = Placement::left;
  bool placement_given = false;  // -l, -c or -r; else a FIGlet font's direction decides
  bool full_width = false;       // -W: letters side by side as drawn
  bool upper = false;
  std::optional<std::string> font;  // -f
  std::vector<std::string> dirs;    // -d, in order
  Encoding encoding = Encoding::utf8;
  std::optional<std::string> prefix;
  std::optional<std::string> append;  // -a FILE
  std::optional<double> wait;         // --wait: seconds a save waits for the file; none: no limit
  bool separator = true;              // -n turns it off
};

inline constexpr int kMinWidth = 2;
inline constexpr int kMaxWidth = 10000;

// The options, or the message for a bad option or value (without the
// "Try 'bannerly --help'" line).
struct Parsed {
  Options options;
  std::string error;
};
Parsed parse_options(const std::vector<std::string>& args);

}  // namespace cli
