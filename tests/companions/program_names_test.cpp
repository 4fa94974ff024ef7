// Every installed command as a user meets it: --version gives its name and the
// project's version, its messages name it as it was started (so the installed
// bannerly-fontsmith says so), and the programs that need a terminal say so
// without one and end with 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::build_dir;

struct Case {
  const char* program;  // as built
  const char* started_as;
  const char* args;
  int status;
  std::string out;  // exact, when not null
  std::string err;  // a part of standard error
};

const std::string kVersion = BANNERLY_VERSION;

const Case kCases[] = {
    {"bannerly", "bannerly", "--version", 0, "bannerly " + kVersion + "\n", ""},
    {"roster", "roster", "--version", 0, "roster " + kVersion + "\n", ""},
    {"vidset", "vidset", "--version", 0, "vidset " + kVersion + "\n", ""},
    {"glancer", "glancer", "--version", 0, "glancer " + kVersion + "\n", ""},
    {"proofer", "proofer", "-V", 0, "proofer " + kVersion + "\n", ""},
    {"ornate", "ornate", "--version", 0, "ornate " + kVersion + "\n", ""},
    {"bannerly-fontsmith", "bannerly-fontsmith", "--version", 0, "bannerly-fontsmith " + kVersion + "\n", ""},
    {"bannerly-fontsmith", "bannerly-fontsmith", "bogus", 2, "",
     "bannerly-fontsmith: unknown command bogus\nTry 'bannerly-fontsmith --help'.\n"},
    {"bannerly-fontsmith", "bannerly-fontsmith", "show NO-SUCH.DAT A", 1, "",
     "bannerly-fontsmith: cannot read NO-SUCH.DAT"},
    {"bannerly-fontsmith", "bannerly-fontsmith", "--help", 0, "", ""},
    {"roster", "my-roster", "FONT*.DAT no-such-folder/FONTS.DIR", 1, "", "my-roster: cannot create"},
    {"glancer", "glancer", "", 1, "", "glancer: standard input is not a terminal\n"},
    {"proofer", "proofer", "", 1, "", "proofer: standard input is not a terminal\n"},
    {"ornate", "ornate", "", 1, "", "ornate: standard input is not a terminal\n"},
    {"ornate", "my-ornate", "", 1, "", "my-ornate: standard input is not a terminal\n"},
};

TEST(ProgramNames, VersionMessagesAndNoTerminal) {
  testing_support::TempDir dir;
  dir.write("ORNATE.COM", "ORNATE SHOW 1\nSCENE\nSECONDS 1\nTEXT HI\nEND\n");
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.started_as) + " " + c.args);
    const fs::path program = build_dir() / c.program;
    ASSERT_TRUE(fs::exists(program));
    const fs::path link = dir.path() / c.started_as;
    if (!fs::exists(fs::symlink_status(link))) fs::create_symlink(program, link);
    const std::string command = "'" + link.string() + "' " + c.args + " </dev/null >out 2>err";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    const std::string out = dir.read("out"), err = dir.read("err");
    if (!c.out.empty()) {
      EXPECT_EQ(out, c.out);
    }
    if (c.err.empty()) {
      EXPECT_EQ(err, "");
    } else {
      EXPECT_NE(err.find(c.err), std::string::npos) << err;
    }
  }
  // The help names the program as it was started, in every usage line.
  ASSERT_EQ(std::system("./bannerly-fontsmith --help >out"), 0);
  const std::string help = dir.read("out");
  EXPECT_NE(help.find("\n  bannerly-fontsmith convert SOURCE"), std::string::npos) << help;
  EXPECT_NE(help.find("\n  bannerly-fontsmith table INDEX"), std::string::npos) << help;
  EXPECT_EQ(help.find("{program}"), std::string::npos) << help;
}

}  // namespace
