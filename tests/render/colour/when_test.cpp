// When escape sequences are written: the precedence of --colour, NO_COLOR,
// CLICOLOR_FORCE and the terminal, as a table; and standard output seen as a
// terminal on a pseudo-terminal and as none on a pipe.
#include "render/colour/when.hpp"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

namespace render::colour {
namespace {

TEST(ColourWhen, ThePrecedenceTable) {
  struct Case {
    When when;
    const char* no_color;
    const char* clicolor_force;
    const char* term;
    bool terminal;
    bool written;
  };
  const Case cases[] = {
      // --colour=never and --colour=always win over everything.
      {When::never, "", "1", "xterm", true, false},
      {When::always, "1", "", "", false, true},
      {When::always, "1", "0", "dumb", false, true},
      // NO_COLOR, set and not empty, wins over CLICOLOR_FORCE and the terminal.
      {When::automatic, "1", "1", "xterm", true, false},
      {When::automatic, "0", "", "xterm", true, false},
      {When::automatic, "", "", "xterm", true, true},
      // CLICOLOR_FORCE, set and not 0, wins over the terminal.
      {When::automatic, "", "1", "", false, true},
      {When::automatic, "", "yes", "dumb", false, true},
      {When::automatic, "", "0", "xterm", false, false},
      {When::automatic, "", "0", "xterm", true, true},
      // Otherwise a terminal whose TERM is set and not dumb.
      {When::automatic, "", "", "xterm-256color", true, true},
      {When::automatic, "", "", "xterm-256color", false, false},
      {When::automatic, "", "", "dumb", true, false},
      {When::automatic, "", "", "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("NO_COLOR=") + c.no_color + " CLICOLOR_FORCE=" + c.clicolor_force +
                 " TERM=" + c.term + (c.terminal ? " terminal" : " pipe") +
                 " when=" + std::to_string(static_cast<int>(c.when)));
    const Surroundings s{c.no_color, c.clicolor_force, c.term, "", c.terminal};
    EXPECT_EQ(escapes_written(c.when, s), c.written);
  }
}

TEST(ColourWhen, ValuesOfTheOption) {
  EXPECT_EQ(parse_when("never"), When::never);
  EXPECT_EQ(parse_when("always"), When::always);
  EXPECT_EQ(parse_when("auto"), When::automatic);
  EXPECT_FALSE(parse_when("yes"));
  EXPECT_FALSE(parse_when("Always"));
}

TEST(ColourWhen, APseudoTerminalIsATerminalAndAPipeIsNot) {
  int terminal = -1, other_side = -1;
  ASSERT_EQ(::openpty(&terminal, &other_side, nullptr, nullptr, nullptr), 0);
  EXPECT_TRUE(surroundings(other_side).output_is_terminal);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  EXPECT_FALSE(surroundings(ends[1]).output_is_terminal);
  for (const int fd : {terminal, other_side, ends[0], ends[1]}) ::close(fd);
}

}  // namespace
}  // namespace render::colour
