// Shell completions for bash, zsh and fish, written from a program's options
// (and subcommands): the build writes bannerly's from the option table and
// bannerly-fontsmith's from its command table.
#pragma once

#include <string>
#include <vector>

namespace cli {

// What a shell offers for an option's value.
enum class Offer { nothing, words, file, folder, fonts, colour_list };

struct CompletedOption {
  char short_name = 0;
  std::string long_name;  // "" for none
  std::string also;       // a second long spelling
  bool value = false;     // takes a value
  bool optional = false;  // only as --name=VALUE
  Offer offer = Offer::nothing;
  std::vector<std::string> words;  // for Offer::words and Offer::colour_list
  std::vector<std::string> whole;  // for Offer::colour_list: words only the whole value can be
  std::string help;                // a few words
};

struct CompletedCommand {
  std::string name;
  std::vector<CompletedOption> options;
};

struct CompletionTable {
  std::string program;
  std::vector<CompletedOption> options;    // before any command (all of bannerly's)
  std::vector<CompletedCommand> commands;  // bannerly-fontsmith's subcommands
};

// bannerly's options as the table has them, the hidden ones left out; its
// fonts are asked of `program --complete-fonts` as the user types.
CompletionTable bannerly_completions();

std::string bash_script(const CompletionTable& table);
std::string zsh_script(const CompletionTable& table);
std::string fish_script(const CompletionTable& table);

}  // namespace cli
