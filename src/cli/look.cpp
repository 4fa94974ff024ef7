// Taking the look options. Each colouring of the ink replaces the scheme's
// ink and colours; the background goes with any of them but the program's
// colours, which bring their own.
#include "cli/look.hpp"

#include <algorithm>

#include "render/colour/palettes.hpp"
#include "render/colour/rgb.hpp"

namespace cli {
namespace {

using core::failed;
using core::Result;
namespace colour = render::colour;

// Needs a.value to hold something, as it does for rows whose value is required. The out parameter
// is set only when the text parses, so a failed option leaves the old colour in place.
Result colour_value(const Arg& a, colour::Colour& out) {
  const auto c = colour::parse_colour(*a.value);
  if (!c)
    return failed("invalid colour '" + *a.value + "' for " + a.shown +
                  " (a name, #rrggbb or 0-255; see --help)");
  out = *c;
  return {};
}

// The parser reports through list.error, so an empty error means success; only then do the colours
// replace what out held. at_least is 2 for a gradient and 1 for --letters.
Result colour_list(const Arg& a, std::size_t at_least, std::vector<colour::Colour>& out) {
  colour::ColourList list = colour::parse_colour_list(*a.value, at_least);
  if (!list.error.empty())
    return failed("invalid colours '" + *a.value + "' for " + a.shown + ": " + list.error);
  out = std::move(list.colours);
  return {};
}

void ink(Options& o, colour::InkColouring kind) {
  o.look.scheme.ink = kind;
}

// --metal and --program-colours: a whole scheme of their own.
Result scheme(Options& o, const colour::Scheme& given) {
  // Ink, colours and direction are all overwritten, so stops or a direction left by an earlier
  // option cannot mix with the given scheme.
  colour::Scheme& s = o.look.scheme;
  s.ink = given.ink;
  s.colours = given.colours;
  s.direction = given.direction;
  // A given scheme with no background leaves a --bg colour standing, whichever of the two options
  // is taken first.
  if (given.background) s.background = given.background;
  return {};
}

// Mirrors and frames share one list, so the order in which the options are taken is the order of
// the filters.
Result mirror(Options& o, render::filters::Mirror m) {
  o.look.filters.emplace_back(m);
  return {};
}

}  // namespace

Result take_fg(Options& o, Arg& a) {
  ink(o, colour::InkColouring::plain);
  // Brings the list to exactly one entry first: this drops the stops of an earlier colouring and
  // makes colours[0] exist before it is passed by reference.
  o.look.scheme.colours.resize(1);
  return colour_value(a, o.look.scheme.colours[0]);
}

Result take_bg(Options& o, Arg& a) {
  colour::Colour c;
  Result r = colour_value(a, c);
  o.look.scheme.background = c;
  return r;
}

Result take_gradient(Options& o, Arg& a) {
  ink(o, colour::InkColouring::gradient);
  // A palette's name is tried before any colour. 'sunset' ends here with its stops; '#ff0000' is
  // no palette but parses as a colour, so it skips the message below and goes to colour_list,
  // which asks for two colours.
  if (const colour::Palette* palette = colour::find_palette(*a.value)) {
    o.look.scheme.colours = colour::palette_stops(*palette);
    return {};
  }
  // One word that is no colour was most likely meant for a palette's name.
  if (a.value->find(',') == std::string::npos && !colour::parse_colour(*a.value)) {
    std::string names;
    for (const colour::Palette& p : colour::palettes())
      names += (names.empty() ? "" : ", ") + std::string(p.name);
    return failed("'" + *a.value + "' for " + a.shown + " is neither a colour nor a palette (" + names +
                  "; --help --palettes lists them)");
  }
  return colour_list(a, 2, o.look.scheme.colours);
}

Result take_vertical(Options& o, Arg&) {
  o.look.scheme.direction = colour::GradientDirection::vertical;
  return {};
}

Result take_rainbow(Options& o, Arg&) {
  ink(o, colour::InkColouring::rainbow);
  return {};
}

Result take_metal(Options& o, Arg&) {
  return scheme(o, colour::metal());
}

Result take_letters(Options& o, Arg& a) {
  ink(o, colour::InkColouring::letters);
  return colour_list(a, 1, o.look.scheme.colours);
}

Result take_program_colours(Options& o, Arg&) {
  return scheme(o, colour::program_colours());
}

Result take_colour(Options& o, Arg& a) {
  if (!a.value) {
    o.look.when = colour::When::always;
    return {};
  }
  const auto when = colour::parse_when(*a.value);
  if (!when) return failed("invalid value '" + *a.value + "' for " + a.shown + " (never, always or auto)");
  o.look.when = *when;
  return {};
}

Result take_colour_depth(Options& o, Arg& a) {
  // The parsed optional is stored as it is, and an empty one is the error; when the option is not
  // given, LookStages works the depth out from the terminal's variables.
  o.look.depth = colour::parse_depth(*a.value);
  if (!o.look.depth) return failed("invalid depth '" + *a.value + "' for " + a.shown + " (16, 256 or 24)");
  return {};
}

Result take_border(Options& o, Arg& a) {
  const auto style = render::filters::parse_frame_style(a.value.value_or("single"));
  if (!style)
    return failed("invalid frame '" + *a.value + "' for " + a.shown + " (single, double, rounded or heavy)");
  o.look.filters.emplace_back(*style);
  return {};
}

Result take_flip(Options& o, Arg&) {
  return mirror(o, render::filters::Mirror::flip);
}

Result take_flop(Options& o, Arg&) {
  return mirror(o, render::filters::Mirror::flop);
}

Result take_rotate_180(Options& o, Arg&) {
  return mirror(o, render::filters::Mirror::rotate_180);
}

Result take_svg(Options& o, Arg&) {
  o.look.svg = true;
  return {};
}

Result take_comment(Options& o, Arg& a) {
  const render::forms::CommentLanguage* language = render::forms::find_comment_language(*a.value);
  if (!language)
    return failed("unknown language '" + *a.value + "' for " + a.shown + " (see --help for the list)");
  o.look.comment = language->form;
  return {};
}

// If the filters add 4 columns, a width of 80 becomes 76; however many frames are asked for, the
// result never drops below kMinWidth.
int layout_width(const render::Look& look, int width) {
  return std::max(width - render::filters::added_width(look.filters), kMinWidth);
}

std::string colour_names_help() {
  std::string names;
  for (const auto& c : colour::pc_colours()) names += (names.empty() ? "" : " ") + std::string(c.name);
  return names;
}

std::string comment_languages_help() {
  std::string names;
  for (const auto& l : render::forms::comment_languages())
    names += (names.empty() ? "" : " ") + std::string(l.name);
  return names;
}

}  // namespace cli
