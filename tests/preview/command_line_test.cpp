// The preview's printed command line: the words of what is shown, quoted so
// that a POSIX shell hands each back unchanged.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "preview/banner_view.hpp"

namespace {

struct Quoting {
  const char* word;
  const char* quoted;
};

TEST(PreviewCommandLine, WordsAreQuotedOnlyWhereAShellNeedsIt) {
  // A bare empty word would vanish from the line, so it becomes ''. A single quote can't stand
  // inside single quotes: it closes them, follows escaped, and opens them again, so it's turns
  // into 'it'\''s'.
  const Quoting cases[] = {
      {"SL", "SL"},
      {"/usr/share/figlet/big.flf", "/usr/share/figlet/big.flf"},
      {"", "''"},
      {"two words", "'two words'"},
      {"it's", "'it'\\''s'"},
      {"$HOME `x` \\ *", "'$HOME `x` \\ *'"},
  };
  for (const Quoting& c : cases) EXPECT_EQ(preview::shell_quoted(c.word), c.quoted) << c.word;
}

// The shell itself reads the line back into the same words.
TEST(PreviewCommandLine, TheShellReadsBackTheWords) {
  const preview::FontChoice font{"big.flf", "", "big", "/f/big.flf", "/f", false};
  for (const std::string text : {"Hello", "it's $5 `now`", "-x", "", "a\\b\"c"}) {
    const preview::Shown shown{&font, 2, 1, text};
    const std::vector<std::string> words = preview::command_words({"my fonts"}, shown);
    ASSERT_EQ(words.back(), text);
    EXPECT_EQ(words[0], "-d");
    // Checked both ways: -x needs the -- before it to be read as text, and the other texts must
    // not get one.
    EXPECT_EQ(text.starts_with('-'), words[words.size() - 2] == "--");
    const std::string line = preview::command_line(words);
    EXPECT_EQ(line.rfind("bannerly -d 'my fonts' -f big.flf -k --rainbow ", 0), 0u) << line;
    // A shell function takes the place of the real command; printf repeats its format for each
    // argument, so even an empty word shows, as [].
    FILE* shell = ::popen(("bannerly() { printf '[%s]' \"$@\"; }; " + line).c_str(), "r");
    ASSERT_NE(shell, nullptr);
    std::string got;
    char buffer[256];
    // Read to the end of the output first; pclose then waits for the shell and gives its status.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, shell)) > 0;) got.append(buffer, n);
    ASSERT_EQ(::pclose(shell), 0);
    std::string expected;
    for (const std::string& w : words) expected += "[" + w + "]";
    EXPECT_EQ(got, expected) << line;
  }
}

}  // namespace
