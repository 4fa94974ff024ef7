// Reading the command line into Options. Each option is one row of a table;
// what may not be combined is checked once everything has been read.
#include "cli/options.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace cli {
namespace {

enum class Id {
  width,
  full_width,
  kern,
  smush,
  smush_force,
  overlap,
  layout_number,
  right_to_left,
  left_to_right,
  font_direction,
  paragraph,
  fit,
  left,
  centre,
  right,
  upper,
  font,
  dir,
  cp437,
  html,
  prefix,
  append,
  as_saved,
  wait,
  no_separator,
  list,
  exporting,
  help,
  version,
  look,
  terminal_width,
  figlet_version,
  info,
  control_file,
  no_control_files,
  deutsch,
  no_deutsch,
  vertical_layout,
  font_justification
};
enum class Value { none, required, optional };

struct OptionDef {
  char short_name;  // 0 when there is none
  std::string_view long_name;
  Value value;
  Id id;
};

constexpr std::array kOptions = {
    OptionDef{'w', "width", Value::required, Id::width},
    OptionDef{'l', "left", Value::none, Id::left},
    OptionDef{'c', "centre", Value::none, Id::centre},
    OptionDef{0, "center", Value::none, Id::centre},
    OptionDef{'r', "right", Value::none, Id::right},
    OptionDef{'u', "upper", Value::none, Id::upper},
    OptionDef{'W', "full-width", Value::none, Id::full_width},
    OptionDef{'k', "kern", Value::none, Id::kern},
    OptionDef{'s', "smush", Value::none, Id::smush},
    OptionDef{'S', "smush-force", Value::none, Id::smush_force},
    OptionDef{'o', "overlap", Value::none, Id::overlap},
    OptionDef{'m', "layout", Value::required, Id::layout_number},
    OptionDef{'R', "right-to-left", Value::none, Id::right_to_left},
    OptionDef{0, "left-to-right", Value::none, Id::left_to_right},
    OptionDef{'X', "font-direction", Value::none, Id::font_direction},
    OptionDef{'p', "paragraph", Value::none, Id::paragraph},
    OptionDef{0, "fit", Value::optional, Id::fit},
    OptionDef{'f', "font", Value::required, Id::font},
    OptionDef{'d', "dir", Value::required, Id::dir},
    OptionDef{0, "cp437", Value::none, Id::cp437},
    OptionDef{0, "html", Value::none, Id::html},
    OptionDef{0, "prefix", Value::required, Id::prefix},
    OptionDef{'a', "append", Value::required, Id::append},
    OptionDef{0, "as-saved", Value::none, Id::as_saved},
    OptionDef{0, "wait", Value::required, Id::wait},
    OptionDef{'n', "no-separator", Value::none, Id::no_separator},
    OptionDef{0, "normal", Value::none, Id::no_separator},
    OptionDef{'t', "terminal-width", Value::none, Id::terminal_width},
    OptionDef{'v', "figlet-version", Value::none, Id::figlet_version},
    OptionDef{'I', "info", Value::required, Id::info},
    OptionDef{'C', "control-file", Value::required, Id::control_file},
    OptionDef{'N', "no-control-files", Value::none, Id::no_control_files},
    OptionDef{'D', "deutsch", Value::none, Id::deutsch},
    OptionDef{'E', "no-deutsch", Value::none, Id::no_deutsch},
    OptionDef{0, "vertical-layout", Value::required, Id::vertical_layout},
    OptionDef{'L', "list", Value::none, Id::list},
    OptionDef{'x', "export", Value::optional, Id::exporting},
    OptionDef{'h', "help", Value::none, Id::help},
    OptionDef{'V', "version", Value::none, Id::version},
    // Colour, frames, mirrors and the other forms of standard output (look.hpp).
    OptionDef{0, "fg", Value::required, Id::look},
    OptionDef{0, "bg", Value::required, Id::look},
    OptionDef{0, "gradient", Value::required, Id::look},
    OptionDef{0, "vertical", Value::none, Id::look},
    OptionDef{0, "rainbow", Value::none, Id::look},
    OptionDef{0, "metal", Value::none, Id::look},
    OptionDef{0, "letters", Value::required, Id::look},
    OptionDef{0, "program-colours", Value::none, Id::look},
    OptionDef{0, "program-colors", Value::none, Id::look},
    OptionDef{0, "colour", Value::optional, Id::look},
    OptionDef{0, "color", Value::optional, Id::look},
    OptionDef{0, "colour-depth", Value::required, Id::look},
    OptionDef{0, "color-depth", Value::required, Id::look},
    OptionDef{0, "border", Value::optional, Id::look},
    OptionDef{0, "flip", Value::none, Id::look},
    OptionDef{0, "flop", Value::none, Id::look},
    OptionDef{0, "rotate-180", Value::none, Id::look},
    OptionDef{0, "svg", Value::none, Id::look},
    OptionDef{0, "comment", Value::required, Id::look},
};

// Two rows are one option when they share an Id, but the look options share
// one Id among many; each of those is its own option, spelled either way.
bool same_option(const OptionDef& a, const OptionDef& b) {
  if (a.id != b.id) return false;
  return a.id != Id::look || look_option_key(a.long_name) == look_option_key(b.long_name);
}

// figlet's own meanings of the letters ours use otherwise.
constexpr std::array kFigletLetters = {
    OptionDef{'L', "", Value::none, Id::left_to_right},
    OptionDef{'x', "", Value::none, Id::font_justification},
};

const OptionDef* find_short(char c, Dialect dialect) {
  if (dialect == Dialect::figlet)
    for (const OptionDef& s : kFigletLetters)
      if (s.short_name == c) return &s;
  for (const OptionDef& s : kOptions)
    if (s.short_name == c) return &s;
  return nullptr;
}

// A long name matches exactly, or as an unambiguous beginning.
const OptionDef* find_long(std::string_view name, bool& ambiguous) {
  const OptionDef* found = nullptr;
  ambiguous = false;
  for (const OptionDef& s : kOptions) {
    if (s.long_name == name) return &s;
    if (s.long_name.substr(0, name.size()) == name) {
      if (found && !same_option(*found, s)) ambiguous = true;
      found = &s;
    }
  }
  return ambiguous ? nullptr : found;
}

struct Reader {
  Options o;
  std::string error;
  bool hint = true;
  bool list_seen = false, export_seen = false, width_seen = false;
  bool placement_seen = false, upper_seen = false, separator_seen = false;
  std::string encoding_name;
  std::string not_for_append;  // the first option given that a save cannot take

  bool fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }

  void standard_output_only(const std::string& shown) {
    if (not_for_append.empty()) not_for_append = shown;
  }

  bool layout(const std::string& shown, banner::LayoutRequest request) {
    o.layout = request;
    if (request.choice != banner::LayoutChoice::full_width) standard_output_only(shown);
    return true;
  }

  bool take(const OptionDef& s, const std::string& shown, const std::optional<std::string>& value) {
    switch (s.id) {
      case Id::width: {
        int w = 0;
        const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), w);
        if (ec != std::errc() || end != value->data() + value->size() || w < kMinWidth || w > kMaxWidth)
          return fail("invalid width '" + *value + "' for " + shown + " (a number of columns, " +
                      std::to_string(kMinWidth) + " to " + std::to_string(kMaxWidth) + ")");
        o.width = w;
        o.terminal_width = false;
        width_seen = true;
        return true;
      }
      case Id::full_width:
        return layout(shown, {banner::LayoutChoice::full_width});
      case Id::kern:
        return layout(shown, {banner::LayoutChoice::fitting});
      case Id::smush:
        return layout(shown, {banner::LayoutChoice::smushing});
      case Id::smush_force:
        return layout(shown, {banner::LayoutChoice::forced_smushing});
      case Id::overlap:
        return layout(shown, {banner::LayoutChoice::overlapping});
      case Id::layout_number: {
        int n = 0;
        const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), n);
        const auto request = ec == std::errc() && end == value->data() + value->size()
                                 ? banner::layout_number(n)
                                 : std::nullopt;
        if (!request)
          return fail("invalid layout number '" + *value + "' for " + shown + " (a number from " +
                      std::to_string(banner::kLowestLayoutNumber) + " to " +
                      std::to_string(banner::kHighestLayoutNumber) + ")");
        return layout(shown, *request);
      }
      case Id::right_to_left:
        o.direction = Direction::right_to_left;
        standard_output_only(shown);
        return true;
      case Id::left_to_right:
        o.direction = Direction::left_to_right;
        return true;
      case Id::font_direction:
        o.direction = Direction::font;
        return true;
      case Id::paragraph:
        o.paragraph = true;
        standard_output_only(shown);
        return true;
      case Id::fit:
        o.fit = value.value_or("");
        standard_output_only(shown);
        return true;
      case Id::left:
      case Id::centre:
      case Id::right:
        o.placement = s.id == Id::left     ? Placement::left
                      : s.id == Id::centre ? Placement::centre
                                           : Placement::right;
        placement_seen = true;
        return true;
      case Id::upper:
        o.upper = upper_seen = true;
        return true;
      case Id::font:
        if (value->empty()) return fail("empty font name for " + shown);
        o.font = *value;
        return true;
      case Id::dir:
        if (value->empty()) return fail("empty folder name for " + shown);
        o.dirs.push_back(*value);
        return true;
      case Id::cp437:
      case Id::html: {
        const render::Encoding e = s.id == Id::cp437 ? render::Encoding::cp437 : render::Encoding::html;
        if (o.encoding != render::Encoding::utf8 && o.encoding != e)
          return fail("--cp437 and --html cannot be used together");
        o.encoding = e;
        return true;
      }
      case Id::prefix:
        o.prefix = *value;
        return true;
      case Id::append:
        if (value->empty()) return fail("empty file name for " + shown);
        o.append = *value;
        return true;
      case Id::as_saved:
        o.as_saved = true;
        return true;
      case Id::wait: {
        double seconds = 0;
        const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), seconds);
        if (ec != std::errc() || end != value->data() + value->size() || !std::isfinite(seconds) ||
            seconds < 0)
          return fail("invalid time '" + *value + "' for " + shown + " (a number of seconds)");
        o.wait = seconds;
        return true;
      }
      case Id::no_separator:
        // figlet's normal mode on standard output; no separator line in a save.
        o.separator = false;
        o.paragraph = false;
        separator_seen = true;
        return true;
      case Id::list:
        list_seen = true;
        return true;
      case Id::exporting:
        export_seen = true;
        if (value) o.words.push_back(*value);
        return true;
      case Id::help:
        if (o.mode != Mode::version) o.mode = Mode::help;
        return true;
      case Id::version:
        if (o.mode != Mode::help) o.mode = Mode::version;
        return true;
      case Id::terminal_width:
        o.terminal_width = true;
        return true;
      case Id::figlet_version:
        o.info = 0;
        return true;
      case Id::info: {
        int n = 0;
        const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), n);
        if (ec != std::errc() || end != value->data() + value->size())
          return fail("invalid information code '" + *value + "' for " + shown + " (a whole number, 0 to 5)");
        o.info = n;
        return true;
      }
      case Id::control_file:
        if (value->empty()) return fail("empty file name for " + shown);
        o.control_files.push_back(*value);
        standard_output_only(shown);
        return true;
      case Id::no_control_files:
        o.control_files.clear();
        return true;
      case Id::deutsch:
      case Id::no_deutsch:
        o.deutsch = s.id == Id::deutsch;
        if (o.deutsch) standard_output_only(shown);
        return true;
      case Id::vertical_layout: {
        const auto mode = banner::vertical_layout_named(*value);
        if (!mode)
          return fail("invalid vertical layout '" + *value + "' for " + shown +
                      " (full, fit, smush, smush-force or font)");
        o.vertical = *mode;
        if (*mode != banner::VerticalLayout::full) standard_output_only(shown);
        return true;
      }
      case Id::font_justification:
        o.placement.reset();
        placement_seen = false;
        return true;
      case Id::look:
        if (std::string message = take_look_option(o.look, s.long_name, shown, value); !message.empty())
          return fail(std::move(message));
        return true;
    }
    return true;
  }

  // The look options with each other and with the output's other options.
  bool look_fits() {
    if (o.look.given.empty()) return true;
    const std::string& first = o.look.given.front();
    if (o.append) return fail(first + " cannot be used with --append (saves are the program's format)");
    if (list_seen || export_seen)
      return fail(first + " cannot be used with " + (list_seen ? "--list" : "--export") +
                  " (it is for banners drawn to standard output)");
    if (std::string message = check_look(o.look); !message.empty()) return fail(std::move(message));
    if (o.look.svg && (o.encoding != render::Encoding::utf8 || o.prefix))
      return fail("--svg cannot be used with --cp437, --html or --prefix (it writes a picture)");
    if (o.look.comment && o.prefix) return fail("--comment and --prefix cannot be used together");
    if (o.look.comment && o.encoding == render::Encoding::html)
      return fail("--comment and --html cannot be used together");
    return true;
  }

  // What goes with what, once everything has been read.
  bool check() {
    // Information is given after every other option is read, in place of a banner.
    if (o.info && *o.info >= 0 && o.mode == Mode::render) {
      o.mode = Mode::info;
      return true;
    }
    if (o.mode == Mode::help || o.mode == Mode::version) return true;
    if (list_seen && export_seen) return fail("--list and --export cannot be used together");
    if (o.append && (list_seen || export_seen))
      return fail(std::string(list_seen ? "--list" : "--export") + " cannot be used with --append");
    if (o.wait && !o.append) return fail("--wait goes with --append (how long a save waits for the file)");
    // What a save would hold is the save's, shown: it takes what -a takes.
    if (o.as_saved &&
        (o.append || list_seen || export_seen || o.fit || width_seen || !not_for_append.empty() ||
         !o.look.given.empty() || o.encoding != render::Encoding::utf8 || o.prefix))
      return fail(
          "--as-saved prints what --append would save, and takes only the options a save takes (not --append "
          "itself, --width, --fit, the layout, look and output options)");
    if (o.append && width_seen)
      return fail("--width cannot be used with --append (saves are 80 columns wide)");
    if (o.append && !not_for_append.empty())
      return fail(
          not_for_append +
          " cannot be used with --append (BL.TXT holds full-width banners as the program saves them)");
    if (!look_fits()) return false;
    if (o.fit && o.font)
      return fail("--fit picks the font itself; give the fonts to choose from as --fit=FONT,FONT,...");
    if (o.fit && (list_seen || export_seen))
      return fail(std::string("--fit cannot be used with ") + (list_seen ? "--list" : "--export"));
    if (o.append && (o.encoding != render::Encoding::utf8 || o.prefix))
      return fail(
          "--cp437, --html and --prefix cannot be used with --append (saves are the program's format)");
    if (list_seen && o.font) return fail("--font cannot be used with --list (the list shows every font)");
    if (export_seen) {
      if (o.font || width_seen || placement_seen || upper_seen || separator_seen || !o.dirs.empty())
        return fail("--export takes no font, folder, width, placement, case or separator options");
      if (o.from_input) o.words.push_back("-");
      if (o.words.size() > 1) return fail("--export takes one file, not '" + o.words[1] + "'");
      o.mode = Mode::exporting;
      return true;
    }
    if (o.from_input && !o.words.empty())
      return fail("'-' (lines from standard input) cannot be given with TEXT");
    if (list_seen) o.mode = Mode::list;
    return true;
  }
};

}  // namespace

Parsed parse_options(const std::vector<std::string>& args, Dialect dialect) {
  Reader r;
  r.o.dialect = dialect;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
    const std::string& arg = args[i];
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      if (!options_ended && arg == "-")
        r.o.from_input = true;
      else
        r.o.words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    if (arg[1] == '-') {
      const std::size_t eq = arg.find('=');
      const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
      bool ambiguous = false;
      const OptionDef* s = find_long(name, ambiguous);
      if (!s) {
        r.fail(std::string(ambiguous ? "ambiguous" : "unknown") + " option '--" + name + "'");
        break;
      }
      const std::string shown = "--" + std::string(s->long_name);
      std::optional<std::string> value;
      if (eq != std::string::npos) {
        if (s->value == Value::none) {
          r.fail("option '" + shown + "' takes no value");
          break;
        }
        value = arg.substr(eq + 1);
      } else if (s->value == Value::required) {
        if (i + 1 >= args.size()) {
          r.fail("option '" + shown + "' needs a value");
          break;
        }
        value = args[++i];
      }
      r.take(*s, shown, value);
      continue;
    }
    // One or more short options; the first that takes a value takes the rest.
    for (std::size_t k = 1; k < arg.size() && r.error.empty(); ++k) {
      const OptionDef* s = find_short(arg[k], dialect);
      if (!s) {
        r.fail(std::string("unknown option '-") + arg[k] + "'");
        break;
      }
      const std::string shown = std::string("-") + arg[k];
      std::optional<std::string> value;
      if (s->value == Value::required) {
        if (k + 1 < arg.size()) {
          value = arg.substr(k + 1);
        } else if (i + 1 < args.size()) {
          value = args[++i];
        } else {
          r.fail("option '" + shown + "' needs a value");
          break;
        }
        r.take(*s, shown, value);
        break;
      }
      if (s->value == Value::optional && k + 1 < arg.size()) {
        r.take(*s, shown, arg.substr(k + 1));
        break;
      }
      r.take(*s, shown, value);
    }
  }
  if (r.error.empty()) r.check();
  return Parsed{std::move(r.o), std::move(r.error), r.hint};
}

}  // namespace cli
