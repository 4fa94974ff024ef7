// What the colour, frame, mirror, SVG and comment options ask of standard
// output: read one option at a time, then checked against each other and
// against the rest of the command line once everything has been read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/stages.hpp"

namespace cli {

// The render layer's look, with what the reading of the options keeps
// to check them against each other.
struct Look : render::Look {
  std::vector<std::string> given;        // the options met, as shown in messages
  std::vector<std::string> ink_options;  // those that colour the ink, as shown
  std::string ink_key;                   // the last of them, by key
  bool vertical = false;
  bool background_given = false;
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

// The width the layout may fill, once the frames have taken their columns.
int layout_width(const Look& look, int width);

// --help's lines for the colour names and the comment languages.
std::string colour_names_help();
std::string comment_languages_help();

}  // namespace cli
