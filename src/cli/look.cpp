// Reading the look options. Each colouring of the ink excludes the others;
// the background goes with any of them but the program's colours, which
// bring their own.
#include "cli/look.hpp"

#include <algorithm>

#include "cli/options.hpp"
#include "render/colour/rgb.hpp"

namespace cli {
namespace {

std::string join(const std::vector<std::string>& items, std::string_view between) {
  std::string text;
  for (const std::string& i : items) text += (text.empty() ? "" : std::string(between)) + i;
  return text;
}

std::string colour_value(const std::string& shown, const std::string& value, render::colour::Colour& out) {
  const auto c = render::colour::parse_colour(value);
  if (!c) return "invalid colour '" + value + "' for " + shown + " (a name, #rrggbb or 0-255; see --help)";
  out = *c;
  return "";
}

std::string colour_list(const std::string& shown, const std::string& value, std::size_t at_least,
                        std::vector<render::colour::Colour>& out) {
  render::colour::ColourList list = render::colour::parse_colour_list(value, at_least);
  if (!list.error.empty()) return "invalid colours '" + value + "' for " + shown + ": " + list.error;
  out = std::move(list.colours);
  return "";
}

}  // namespace

std::string look_option_key(std::string_view long_name) {
  std::string key(long_name);
  if (const auto at = key.find("color"); at != std::string::npos) key.replace(at, 5, "colour");
  return key;
}

std::string take_look_option(Look& look, std::string_view name, const std::string& shown,
                             const std::optional<std::string>& value) {
  const std::string key = look_option_key(name);
  look.given.push_back(shown);
  render::colour::Scheme& s = look.scheme;
  const auto ink = [&](render::colour::InkColouring kind) {
    look.ink_options.push_back(shown);
    look.ink_key = key;
    s.ink = kind;
  };
  if (key == "fg") {
    ink(render::colour::InkColouring::plain);
    s.colours.resize(1);
    return colour_value(shown, *value, s.colours[0]);
  }
  if (key == "bg") {
    look.background_given = true;
    render::colour::Colour c;
    const std::string error = colour_value(shown, *value, c);
    s.background = c;
    return error;
  }
  if (key == "gradient") {
    ink(render::colour::InkColouring::gradient);
    return colour_list(shown, *value, 2, s.colours);
  }
  if (key == "letters") {
    ink(render::colour::InkColouring::letters);
    return colour_list(shown, *value, 1, s.colours);
  }
  if (key == "rainbow") {
    ink(render::colour::InkColouring::rainbow);
    return "";
  }
  if (key == "metal" || key == "program-colours") {
    const render::colour::Scheme given =
        key == "metal" ? render::colour::metal() : render::colour::program_colours();
    ink(given.ink);
    s.colours = given.colours;
    s.direction = given.direction;
    if (given.background) s.background = given.background;
    return "";
  }
  if (key == "vertical") {
    look.vertical = true;
    return "";
  }
  if (key == "colour") {
    look.given.pop_back();  // a switch for the others, not a colour of its own
    if (!value) {
      look.when = render::colour::When::always;
      return "";
    }
    const auto when = render::colour::parse_when(*value);
    if (!when) return "invalid value '" + *value + "' for " + shown + " (never, always or auto)";
    look.when = *when;
    return "";
  }
  if (key == "colour-depth") {
    look.given.pop_back();
    look.depth = render::colour::parse_depth(*value);
    return look.depth ? "" : "invalid depth '" + *value + "' for " + shown + " (16, 256 or 24)";
  }
  if (key == "border") {
    const auto style = render::filters::parse_frame_style(value.value_or("single"));
    if (!style) return "invalid frame '" + *value + "' for " + shown + " (single, double, rounded or heavy)";
    look.filters.emplace_back(*style);
    return "";
  }
  if (key == "flip" || key == "flop" || key == "rotate-180") {
    look.filters.emplace_back(key == "flip"   ? render::filters::Mirror::flip
                              : key == "flop" ? render::filters::Mirror::flop
                                              : render::filters::Mirror::rotate_180);
    return "";
  }
  if (key == "svg") {
    look.svg = true;
    return "";
  }
  if (key == "comment") {
    const render::forms::CommentLanguage* language = render::forms::find_comment_language(*value);
    if (!language) return "unknown language '" + *value + "' for " + shown + " (see --help for the list)";
    look.comment = language->form;
    return "";
  }
  return "";
}

std::string check_look(Look& look) {
  if (look.ink_options.size() > 1)
    return join(look.ink_options, ", ") + ": only one of these colourings at a time";
  if (look.ink_key == "program-colours" && look.background_given)
    return "--bg cannot be used with " + look.ink_options[0] + " (which is white on blue)";
  if (look.vertical) {
    if (look.ink_key != "gradient") return "--vertical goes with --gradient";
    look.scheme.direction = render::colour::GradientDirection::vertical;
  }
  if (look.svg && look.comment) return "--svg and --comment cannot be used together";
  if (look.comment && look.colour_given())
    return "--comment cannot be used with colour options (a comment is source text)";
  return "";
}

int layout_width(const Look& look, int width) {
  return std::max(width - render::filters::added_width(look.filters), kMinWidth);
}

std::string colour_names_help() {
  std::string names;
  for (const auto& c : render::colour::pc_colours())
    names += (names.empty() ? "" : " ") + std::string(c.name);
  return names;
}

std::string comment_languages_help() {
  std::string names;
  for (const auto& l : render::forms::comment_languages())
    names += (names.empty() ? "" : " ") + std::string(l.name);
  return names;
}

}  // namespace cli
