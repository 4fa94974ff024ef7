// The examples of the README's "Using your banners" section are run as
// written, and must print exactly what the README shows; the SVG picture it
// shows must be what its command makes now.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_bannerly.hpp"
#include "support/temp_dir.hpp"

namespace cli_test {
namespace {

struct Example {
  std::string command;
  std::vector<std::string> args;
  std::string input;
  std::string output;
};

// Words of a command line: blanks separate them, quotes ('...' or "...") keep them together.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::string word;
  bool in_word = false;
  char quote = 0;
  for (const char c : line) {
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        word += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      in_word = true;
    } else if (c == ' ') {
      if (in_word) out.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (in_word) out.push_back(word);
  return out;
}

// The commands of the section's ```console blocks, each with the lines after it.
std::vector<Example> readme_examples() {
  std::ifstream in(testing_support::source_dir() / "README.md");
  std::vector<Example> examples;
  std::string line;
  bool in_section = false, in_block = false;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) in_section = line == "## Using your banners";
    if (!in_section) continue;
    if (!in_block) {
      in_block = line == "```console";
      continue;
    }
    if (line == "```") {
      in_block = false;
    } else if (line.rfind("$ ", 0) == 0) {
      Example e;
      e.command = line.substr(2);
      std::vector<std::string> w = words(e.command);
      const auto pipe = std::find(w.begin(), w.end(), "|");
      if (pipe != w.end()) {
        // echo WORDS | bannerly ...
        for (auto it = w.begin() + 1; it != pipe; ++it) e.input += (it == w.begin() + 1 ? "" : " ") + *it;
        e.input += "\n";
        w.erase(w.begin(), pipe + 1);
      }
      e.args.assign(w.begin() + 1, w.end());
      examples.push_back(e);
    } else if (!examples.empty()) {
      examples.back().output += line + "\n";
    }
  }
  return examples;
}

TEST(Readme, ExamplesPrintWhatTheReadmeShows) {
  testing_support::TempDir empty;  // the bundled fonts only
  const std::vector<Example> examples = readme_examples();
  ASSERT_GE(examples.size(), 3u);
  for (const Example& e : examples) {
    const Result r = run(e.args, e.input);
    EXPECT_EQ(r.out, e.output) << e.command;
    EXPECT_EQ(r.err, "") << e.command;
    EXPECT_EQ(r.status, 0) << e.command;
  }
}

// The command of the README's SVG picture: bannerly's arguments and the
// file its output is kept in, from the line that names docs/ after a '>'.
struct PictureCommand {
  std::vector<std::string> args;
  std::string file;
};

std::optional<PictureCommand> picture_command(const std::string& readme) {
  std::istringstream in(readme);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t start = line.find("`bannerly ");
    const std::size_t redirect = line.find(" > docs/", start);
    if (start == std::string::npos || redirect == std::string::npos) continue;
    const std::size_t end = line.find('`', redirect);
    const std::vector<std::string> w = words(line.substr(start + 1, end - start - 1));
    const auto to = std::find(w.begin(), w.end(), ">");
    return PictureCommand{{w.begin() + 1, to}, *(to + 1)};
  }
  return std::nullopt;
}

TEST(Readme, ThePictureIsTheCurrentOutputOfItsCommand) {
  std::ifstream in(testing_support::source_dir() / "README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto command = picture_command(readme);
  ASSERT_TRUE(command) << "no `bannerly ... > docs/FILE` in the README";
  EXPECT_NE(readme.find("](" + command->file + ")"), std::string::npos)
      << "the README does not show " << command->file;
  testing_support::TempDir empty;  // the bundled fonts only
  const Result r = run(command->args);
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream kept(testing_support::source_dir() / command->file);
  const std::string file((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(file, r.out) << "make it again: " << command->file;
  EXPECT_NE(file.find("<svg "), std::string::npos);
  // Well-formed XML, as an image viewer needs it.
  Invocation xmllint{{"--noout", (testing_support::source_dir() / command->file).string()}, ""};
  xmllint.program = "/usr/bin/xmllint";
  if (::access(xmllint.program.c_str(), X_OK) != 0) GTEST_SKIP() << "xmllint is not installed";
  const Result checked = run(xmllint);
  EXPECT_EQ(checked.status, 0) << checked.err;
}

// The README's PNG picture: its command (the line that names docs/ after
// --png) run again into a scratch file gives the same pixels, read with
// Python's standard library, whatever the compression.
TEST(Readme, ThePngPictureIsWhatItsCommandDraws) {
  if (::access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "python3 is not installed";
  std::ifstream in(testing_support::source_dir() / "README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<std::vector<std::string>> args;
  std::string file;
  std::istringstream lines(readme);
  for (std::string line; !args && std::getline(lines, line);) {
    const std::size_t start = line.find("`bannerly ");
    if (start == std::string::npos || line.find(" --png docs/", start) == std::string::npos) continue;
    std::vector<std::string> w = words(line.substr(start + 1, line.find('`', start + 1) - start - 1));
    const auto png = std::find(w.begin(), w.end(), "--png");
    file = *(png + 1);
    args.emplace(w.begin() + 1, w.end());
  }
  ASSERT_TRUE(args) << "no `bannerly ... --png docs/FILE ...` in the README";
  EXPECT_NE(readme.find("](" + file + ")"), std::string::npos) << "the README does not show " << file;
  testing_support::TempDir empty;  // the bundled fonts only
  const std::string made = (empty.path() / "made.png").string();
  *(std::find(args->begin(), args->end(), "--png") + 1) = made;
  const Result r = run(*args);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto digest = [](const std::string& png) {
    Invocation python{
        {(testing_support::source_dir() / "tests/support/png_pixels.py").string(), png, "digest"}};
    python.program = "/usr/bin/python3";
    const Result d = run(python);
    EXPECT_EQ(d.status, 0) << d.err;
    return d.out;
  };
  EXPECT_EQ(digest((testing_support::source_dir() / file).string()), digest(made))
      << "make it again: " << file;
}

}  // namespace
}  // namespace cli_test
