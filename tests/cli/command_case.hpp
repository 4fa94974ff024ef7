// One command line run as a user runs it, with the output, the message and
// the exit status it must give: the row of the command-line tables.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/run_bannerly.hpp"

namespace cli_test {

struct CommandCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string out;
  std::string err_has = "";  // "" when nothing may be said
  int status = 0;
};

inline void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << c.name;
}

inline void expect_run_gives(const CommandCase& c) {
  const Result r = run(c.args, c.input);
  EXPECT_EQ(r.out, c.out);
  if (c.err_has.empty())
    EXPECT_EQ(r.err, "");
  else
    EXPECT_NE(r.err.find(c.err_has), std::string::npos) << r.err;
  EXPECT_EQ(r.status, c.status);
}

}  // namespace cli_test
