// Writes the shell completions of bannerly (from its option table) and of
// bannerly-fontsmith (from its command table) into a folder: bash, zsh and
// fish, each under the name its shell looks for.
//   make_completions FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/completion_scripts.hpp"
#include "command_table.hpp"

namespace {

// Length alone tells the two forms apart: a name of two characters such as "-x" gives the short
// name 'x', and any other loses its first two, so "--abc" becomes "abc". A name of fewer than two
// characters would make substr throw.
cli::CompletedOption completed(const fontsmith::CommandOption& c) {
  cli::CompletedOption o;
  if (c.name.size() == 2)
    o.short_name = c.name[1];
  else
    o.long_name = std::string(c.name.substr(2));
  o.value = c.value != fontsmith::ValueKind::none;
  o.help = std::string(c.help);
  if (c.value == fontsmith::ValueKind::file) o.offer = cli::Offer::file;
  if (c.value == fontsmith::ValueKind::words) {
    o.offer = cli::Offer::words;
    std::string_view words = c.words;
    while (!words.empty()) {
      // With no space left, find returns npos and the size takes its place, so the last word runs
      // to the end.
      const std::size_t end = std::min(words.find(' '), words.size());
      o.words.emplace_back(words.substr(0, end));
      // Held to what remains, because remove_prefix past the end is undefined: "a b" drops two
      // characters, then one. Two spaces in a row would add an empty word.
      words.remove_prefix(std::min(end + 1, words.size()));
    }
  }
  return o;
}

cli::CompletionTable fontsmith_completions() {
  cli::CompletionTable table;
  table.program = "bannerly-fontsmith";
  for (const auto& o : fontsmith::kProgramOptions) table.options.push_back(completed(o));
  for (const fontsmith::Command& c : fontsmith::kCommands) {
    // This reference stays valid because the inner loop grows only the command's own options, not
    // table.commands.
    cli::CompletedCommand& command = table.commands.emplace_back();
    command.name = c.name;
    for (const auto& o : c.options) command.options.push_back(completed(o));
  }
  return table;
}

bool write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_completions FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  bool ok = true;
  for (const cli::CompletionTable& table : {cli::bannerly_completions(), fontsmith_completions()}) {
    // The write comes before ok, so a failure does not keep the remaining files from being tried.
    ok = write(folder / "bash" / table.program, cli::bash_script(table)) && ok;
    ok = write(folder / "zsh" / ("_" + table.program), cli::zsh_script(table)) && ok;
    ok = write(folder / "fish" / (table.program + ".fish"), cli::fish_script(table)) && ok;
  }
  if (!ok) std::cerr << "make_completions: cannot write into " << folder.string() << "\n";
  return ok ? 0 : 1;
}
