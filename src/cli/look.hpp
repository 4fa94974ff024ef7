// What the colour, frame, mirror, SVG and comment options ask of standard
// output: read one option at a time, then checked against each other and
// against the rest of the command line once everything has been read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/colour/colouring.hpp"
#include "render/colour/depth.hpp"
#include "render/colour/when.hpp"
#include "render/filters/filters.hpp"
#include "render/forms/comment.hpp"

namespace cli {

struct Look {
  render::colour::Scheme scheme;
  render::colour::When when = render::colour::When::automatic;
  std::optional<render::colour::Depth> depth;  // --colour-depth; else the terminal's
  std::vector<render::filters::Filter> filters;
  bool svg = false;
  std::optional<render::forms::CommentForm> comment;
  std::vector<std::string> given;        // the options met, as shown in messages
  std::vector<std::string> ink_options;  // those that colour the ink, as shown
  std::string ink_key;                   // the last of them, by key
  bool vertical = false;
  bool background_given = false;
  bool colour_given() const { return scheme.any(); }
};

// A look option's long name with the American spellings made British, so
// that --color and --colour are one option.
std::string look_option_key(std::string_view long_name);

// Takes one option (`name` its long name, `shown` as the user spelled it);
// the message for a bad value, else "".
std::string take_look_option(Look& look, std::string_view name, const std::string& shown,
                             const std::optional<std::string>& value);

// The message when the options ask for what cannot be, else "".
std::string check_look(Look& look);

// --help's lines for the colour names and the comment languages.
std::string colour_names_help();
std::string comment_languages_help();

}  // namespace cli
