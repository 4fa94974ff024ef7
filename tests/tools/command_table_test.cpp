// fontsmith's command table, which the shell completions are written from,
// against its --help: the same commands and the same options.
#include "command_table.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <regex>
#include <set>
#include <string>

#include "support/temp_dir.hpp"

namespace {

// The pipe carries standard output alone, so the help must be written there. If the command cannot
// be started the text stays empty, and the search for "usage:" in the test then fails.
std::string help_text() {
  const std::string command =
      "'" + (testing_support::build_dir() / "bannerly-fontsmith").string() + "' --help";
  std::string text;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return text;
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) text.append(buf.data(), n);
  ::pclose(pipe);
  return text;
}

TEST(FontsmithCommandTable, HoldsTheCommandsAndOptionsOfTheHelp) {
  const std::string help = help_text();
  ASSERT_NE(help.find("usage:"), std::string::npos) << help;
  std::set<std::string> in_help, in_table;
  // The first group asks for a line start, a blank or an opening sign before the option, so a
  // double hyphen inside a word is not taken; the second group is the name that is kept.
  const std::regex option(R"((^|[\s\[|(])(--[a-z][a-z0-9-]*|-o)\b)");
  for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it)
    in_help.insert((*it)[2]);
  for (const auto& o : fontsmith::kProgramOptions) in_table.emplace(o.name);
  for (const fontsmith::Command& c : fontsmith::kCommands) {
    // The blank after the name stops it from matching the start of a longer command name.
    EXPECT_NE(help.find("bannerly-fontsmith " + std::string(c.name) + " "), std::string::npos) << c.name;
    for (const auto& o : c.options) in_table.emplace(o.name);
  }
  // As sets, options shared by several commands count once, and an option missing on either side
  // fails.
  EXPECT_EQ(in_table, in_help);
}

}  // namespace
